#pragma once

#include "game/board/Item.h"

// The butterfly piece.
class ButterFlyItem : public Item {
};
