#pragma once

#include "game/board/Panel.h"

// A cracker broken by its own colour.
class CrackerPanel : public Panel {
public:
    // The panel's colour; Rnd picks a stage colour at Init.
    ColorType m_Color = ColorType::None;
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // Takes the colour from def (7 a random stage colour) and shows its look.
    void SetColorSprite(int def);
    // Goes in one hit: a direct one, or a side hit from a piece of its colour.
    void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete) override;
    // One cracker toward its goal.
    void MissionApply() override;
};
