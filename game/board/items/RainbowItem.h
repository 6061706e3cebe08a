#pragma once

#include "game/board/Item.h"

// The rainbow piece.
class RainbowItem : public Item {
};
