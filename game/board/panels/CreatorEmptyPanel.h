#pragma once

#include "game/board/Panel.h"

// The invisible source cell above the field.
class CreatorEmptyPanel : public Panel {
public:
    // Refused: the source cell is never hit.
    void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete) override;
};
