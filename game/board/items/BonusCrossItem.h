#pragma once

#include "game/board/Item.h"

// The bonus-time cross piece.
class BonusCrossItem : public Item {
};
