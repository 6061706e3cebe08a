#pragma once

#include "game/board/Panel.h"

// A marker that recolours its piece each move.
class MagicColorPanel : public Panel {
public:
    // Refused: the marker is never hit.
    void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete) override;
};
