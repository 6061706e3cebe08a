#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <vector>

namespace engine {

class UIScrollView;

// Endless list from a few rows: the children of this object stand one item size apart inside
// a scroll view; a row that scrolls out past one end is moved to the other end and the
// callback fills it for its new place. Row index = position / item size (rows below the
// start have negative indices); rows only move within [minIndex, maxIndex] unless both are equal.
class UIWrapContent : public Component {
public:
    // Fills one row: the row object, its slot among the children, its index in the whole list.
    using InitializeItem = std::function<void(Object& row, int wrapIndex, int realIndex)>;

    float ItemSize() const { return m_itemSize; }
    void SetItemSize(float size) { m_itemSize = size; }
    int MinIndex() const { return m_minIndex; }
    void SetMinIndex(int index) { m_minIndex = index; }
    int MaxIndex() const { return m_maxIndex; }
    void SetMaxIndex(int index) { m_maxIndex = index; }
    // Hides rows that lie outside the clip.
    void SetCullContent(bool on) { m_cull = on; }
    void SetOnInitializeItem(InitializeItem callback) { m_onInitializeItem = std::move(callback); }

    // Takes the children in their order on the scroll axis and lines them up from the start.
    void SortBasedOnScrollMovement();
    // Moves rows that left the window to the other end; called whenever the panel scrolls.
    void WrapContent();
    // Calls the fill callback for every row where it stands.
    void RefreshAll();
    // The list index a row at this local position shows.
    int RealIndexOf(const Object& row) const;

    void Load(const TemplateFields& fields) override;

protected:
    void OnBegin() override;
    void OnLateFrame() override;

private:
    bool Horizontal() const;
    void UpdateItem(Object& row, int wrapIndex);
    void CollectChildren();
    bool ChildrenChanged() const;

    float m_itemSize = 100.0f;
    int m_minIndex = 0;
    int m_maxIndex = 0;
    bool m_cull = false;
    InitializeItem m_onInitializeItem;
    std::vector<Object*> m_children;
};

}  // namespace engine
