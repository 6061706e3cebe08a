#pragma once

#include "game/board/Panel.h"

// The invisible source cell above the field.
class CreatorEmptyPanel : public Panel {
};
