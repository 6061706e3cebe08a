#pragma once

#include "game/core/BoardEnums.h"

#include "engine/core/Math.h"
#include "engine/task/Task.h"

#include <functional>

class Board;
class Item;

// The fall state of one piece: its speed carries over the cells of one
// continuous fall and is reset when the piece comes to rest.
class ItemDrop {
public:
    float C_Speed = 0;
    float E_Speed = 0;
    float Accel = 0;
    // A new piece on its first fall.
    bool CreateDrop = false;
    // Not yet passed through a cell without stopping.
    bool FirstBoardDrop = true;

    // Back to the start speeds of the piece factory.
    void Init();
    void Copy(const ItemDrop& ida);

    // Moves item frame by frame toward des; bd is the cell it falls into, or none.
    engine::Task Co_ItemDrop(Item* item, engine::Vec3 des, bool Create, bool side, Board* bd,
        std::function<void()> onComplete, DROP_DIR drop_Dir);

    // True once item has reached or passed des along the fall.
    static bool Arrive(DROP_DIR drop_Dir, const Item* item, const engine::Vec3& des);

    // One frame of acceleration; the speed to move with.
    float Accelerate(bool side);
};
