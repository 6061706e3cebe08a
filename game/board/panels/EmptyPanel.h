#pragma once

#include "game/board/Panel.h"

// A hole: a cell outside the playable area.
class EmptyPanel : public Panel {
public:
    // Refused: a hole is never hit.
    void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete) override;
};
