#pragma once

// One cell of the outline's work grid: whether it is set and the region it belongs to.
struct MeshInfo {
    int x = 0;
    int y = 0;
    bool Exist = false;
    int Label = 0;
};
