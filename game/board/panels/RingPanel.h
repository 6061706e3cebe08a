#pragma once

#include "game/board/Panel.h"

// A colour ring that pulls a neighbouring piece of its colour in and makes it a line piece.
class RingPanel : public Panel {
public:
    // The panel's colour; Rnd picks a stage colour at Init.
    ColorType m_Color = ColorType::None;
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // Takes the colour from def (7 a random stage colour) and shows its look.
    void SetColorSprite(int def);
    // Starts the capture of the piece in arroundRoot; reports at once.
    void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete) override;
    // The capture: the piece falls in, becomes a line piece, and the ring goes.
    engine::Task Co_ItemCombine(Board* arroundRoot);
    // The source cell whose piece the ring takes now, in its cell's drop order; none to wait.
    Board* FindSource() const;
    // Once per frame of the matching step: every ring, last first, takes a piece it can.
    static void CheckRings();
};
