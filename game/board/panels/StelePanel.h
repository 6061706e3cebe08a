#pragma once

#include "game/board/Panel.h"
#include "engine/core/Math.h"

#include <vector>

// A tablet of 2 to 6 cells buried under covers.
class StelePanel : public Panel {
public:
    // The cells of the tablet, anchor first.
    std::vector<Board*> m_ListSteleBoard;
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // Rebuilds the tablet's cells from its shape.
    void SetSteleBoards(int def);
    // The cover check: reveals the tablet once no cover over it has layers left. It never
    // reports; the board never picks a tablet for a hit.
    void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete) override;
    // One tablet toward its goal; with the last one every cover left on the board goes too.
    void MissionApply() override;
    // Some cell of the tablet still lies under a cover with layers.
    bool IsCovered() const;
    // Where the picture sits relative to the anchor, so it is centred on the shape.
    static engine::Vec3 SpriteOffset(int shape);
};
