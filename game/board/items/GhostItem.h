#pragma once

#include "game/board/Item.h"

// The ghost piece, which combines with anything.
class GhostItem : public Item {
};
