#pragma once

#include "engine/core/Math.h"

// One board cell a tutorial page opens in its dimming.
struct BoardInfo {
    // The player must swap this cell.
    bool touch = false;
    // Column x and row y of the cell (used after truncation).
    engine::Vec2 coordinate{};
    // Shift of the opening in interface units; positive y moves it down.
    engine::Vec2 addPos{};
    // Width and height beyond one cell.
    engine::Vec2 addSize{};
};
