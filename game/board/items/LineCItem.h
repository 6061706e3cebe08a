#pragma once

#include "game/board/Item.h"

// The piece that clears both diagonals.
class LineCItem : public Item {
};
