/*
 * Arranges child objects in a grid by setting their local positions. Setters, activation and Load
 * only raise a dirty flag, and OnLateFrame does the layout once however many changes came before
 * it. Calling Reposition directly lays out at once and clears the flag.
 */
#include "engine/ui/UIGrid.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"

#include <algorithm>
#include <vector>

namespace engine {

void UIGrid::Reposition()
{
    m_dirty = false;
    Object& self = GetObject();
    std::vector<Object*> cells;
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        Object* c = self.Child(i);
        if (m_hideInactive && !c->ActiveSelf()) continue;
        cells.push_back(c);
    }
    if (cells.empty()) return;
    int n = static_cast<int>(cells.size());
    // At least 1, since there are cells, so the divisions below hold.
    int perLine = m_maxPerLine > 0 ? std::min(m_maxPerLine, n) : n;
    // Rounds up: 5 cells at 2 per line make 3 lines.
    int lines = (n + perLine - 1) / perLine;
    bool horizontal = m_arrangement == Arrangement::Horizontal;
    int cols = horizontal ? perLine : lines;
    int rows = horizontal ? lines : perLine;
    // Offset that puts the block's pivot on the object; cell centres run right and down.
    float blockW = (cols - 1) * m_cellWidth, blockH = (rows - 1) * m_cellHeight;
    // Three columns 100 wide span 200 between outer centres, so a pivot x of 0.5 starts them at
    // -100. The default pivot puts the first cell's centre on the object.
    float ox = -m_pivot.x * blockW;
    float oy = (1.0f - m_pivot.y) * blockH;
    for (int i = 0; i < n; ++i) {
        int a = i % perLine, b = i / perLine;
        int col = horizontal ? a : b, row = horizontal ? b : a;
        Transform& t = cells[i]->GetTransform();
        Vec3 p = t.LocalPosition();
        // Depth is kept as the child had it.
        t.SetLocalPosition({ox + col * m_cellWidth, oy - row * m_cellHeight, p.z});
    }
}

void UIGrid::OnLateFrame()
{
    if (m_dirty) Reposition();
}

void UIGrid::Load(const TemplateFields& fields)
{
    // Without this field the arrangement becomes horizontal, while the other fields keep their
    // present values.
    m_arrangement = fields.String("arrangement", "horizontal") == "vertical" ? Arrangement::Vertical : Arrangement::Horizontal;
    m_cellWidth = fields.Float("cellWidth", m_cellWidth);
    m_cellHeight = fields.Float("cellHeight", m_cellHeight);
    m_maxPerLine = fields.Int("maxPerLine", m_maxPerLine);
    m_pivot = fields.GetVec2("pivot", m_pivot);
    m_hideInactive = fields.Bool("hideInactive", m_hideInactive);
    m_dirty = true;
}

}  // namespace engine
