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
    // Where the picture sits relative to the anchor, so it is centred on the shape.
    static engine::Vec3 SpriteOffset(int shape);
};
