#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Lays its active children out in cells, row by row (or column by column), in child order.
class UIGrid : public Component {
public:
    enum class Arrangement { Horizontal, Vertical };

    // Fill rows first (horizontal) or columns first (vertical).
    void SetArrangement(Arrangement arrangement) { m_arrangement = arrangement; m_dirty = true; }
    // Distance between cell centres.
    void SetCellSize(float width, float height) { m_cellWidth = width; m_cellHeight = height; m_dirty = true; }
    float CellWidth() const { return m_cellWidth; }
    float CellHeight() const { return m_cellHeight; }
    // Cells per row (or column); 0 puts everything on one line.
    void SetMaxPerLine(int count) { m_maxPerLine = count; m_dirty = true; }
    // Where the block of cells sits on the object: 0..1 from the lower left (0, 1 is the top left).
    void SetPivot(Vec2 pivot) { m_pivot = pivot; m_dirty = true; }
    // Leaves inactive children out (on by default).
    void SetHideInactive(bool on) { m_hideInactive = on; m_dirty = true; }

    // Places the children now.
    void Reposition();
    // Places them before the next drawing.
    void MarkForReposition() { m_dirty = true; }

    void Load(const TemplateFields& fields) override;

protected:
    void OnActivate() override { m_dirty = true; }
    void OnLateFrame() override;

private:
    Arrangement m_arrangement = Arrangement::Horizontal;
    float m_cellWidth = 100;
    float m_cellHeight = 100;
    int m_maxPerLine = 0;
    Vec2 m_pivot{0, 1};
    bool m_hideInactive = true;
    bool m_dirty = true;
};

}  // namespace engine
