/*
 * Scans the cells for matching coordinates; the const overload reuses the mutable one, which
 * writes nothing.
 */
#include "game/board/ListMeshInfo.h"

MeshInfo* ListMeshInfo::operator()(int x, int y)
{
    for (MeshInfo& m : cells)
        if (m.x == x && m.y == y)
            return &m;
    return nullptr;
}

const MeshInfo* ListMeshInfo::operator()(int x, int y) const
{
    return const_cast<ListMeshInfo&>(*this)(x, y);
}
