#pragma once

#include "game/board/Item.h"

class Board;

// The jelly monster.
class JellyMon : public Item {
public:
    // Drops the picked-up monster on a cell.
    static void JellyMonDrop(Board* board);
};
