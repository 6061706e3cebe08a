#pragma once

#include "game/board/Item.h"

// The bomb piece.
class BombItem : public Item {
};
