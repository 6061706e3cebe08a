#pragma once

#include "game/board/Item.h"

// The piece that clears its row.
class LineXItem : public Item {
};
