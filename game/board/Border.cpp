#include "game/board/Border.h"

void Border::SetBorderMesh(const std::vector<Point>& data)
{
    // The outline's mesh comes with its drawing; until then the cells are kept for it.
    m_Points = data;
}
