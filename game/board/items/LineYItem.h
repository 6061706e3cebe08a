#pragma once

#include "game/board/Item.h"

// The piece that clears its column.
class LineYItem : public Item {
};
