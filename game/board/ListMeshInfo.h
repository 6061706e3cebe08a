#pragma once

#include "game/board/MeshInfo.h"

#include <vector>

// The outline's work grid in grid order (row by row, each row from column 0), found by
// coordinates. A 9 x 9 field at most, so a linear search serves.
class ListMeshInfo {
public:
    std::vector<MeshInfo> cells;

    // The cell at (x, y), or none outside the grid.
    MeshInfo* operator()(int x, int y);
    const MeshInfo* operator()(int x, int y) const;
};
