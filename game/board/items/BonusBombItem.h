#pragma once

#include "game/board/Item.h"

// The bonus-time bomb piece.
class BonusBombItem : public Item {
};
