/*
 * Lets a small set of child rows stand for a long list by moving rows that drift too far from the
 * clip window's centre to the other end. OnBegin lines the rows up evenly, and each late frame
 * then wraps them. A row's position divided by the item size is its index in the list, so a moved
 * row is handed to the callback with its new index to be filled again.
 */
#include "engine/ui/UIWrapContent.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool UIWrapContent::Horizontal() const
{
    UIScrollView* scroll = GetObject().GetComponentInParent<UIScrollView>();
    return scroll && scroll->GetMovement() == UIScrollView::Movement::Horizontal;
}

void UIWrapContent::CollectChildren()
{
    m_children.clear();
    Object& self = GetObject();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) m_children.push_back(self.Child(i));
}

int UIWrapContent::RealIndexOf(const Object& row) const
{
    Vec3 p = row.GetTransform().LocalPosition();
    float v = Horizontal() ? p.x : p.y;
    // With an item size of 50, a vertical row at y -150 has index -3: lists that run downwards
    // count in negatives. Rounding absorbs small drift.
    return static_cast<int>(std::lround(v / (m_itemSize != 0 ? m_itemSize : 1.0f)));
}

void UIWrapContent::SortBasedOnScrollMovement()
{
    CollectChildren();
    bool horizontal = Horizontal();
    // Vertical rows sort from the top down, hence the reversed comparison; rows at equal positions
    // keep their child order.
    std::stable_sort(m_children.begin(), m_children.end(), [horizontal](Object* a, Object* b) {
        Vec3 pa = a->GetTransform().LocalPosition(), pb = b->GetTransform().LocalPosition();
        return horizontal ? pa.x < pb.x : pa.y > pb.y;
    });
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        Transform& t = m_children[i]->GetTransform();
        Vec3 p = t.LocalPosition();
        float step = m_itemSize * static_cast<float>(i);
        t.SetLocalPosition(horizontal ? Vec3{step, p.y, p.z} : Vec3{p.x, -step, p.z});
        UpdateItem(*m_children[i], static_cast<int>(i));
    }
}

void UIWrapContent::UpdateItem(Object& row, int wrapIndex)
{
    if (m_onInitializeItem) m_onInitializeItem(row, wrapIndex, RealIndexOf(row));
}

void UIWrapContent::RefreshAll()
{
    CollectChildren();
    for (std::size_t i = 0; i < m_children.size(); ++i) UpdateItem(*m_children[i], static_cast<int>(i));
}

bool UIWrapContent::ChildrenChanged() const
{
    const Object& self = GetObject();
    // With equal counts, finding each child in the list is enough. Order is not compared, because
    // sorting may leave the list ordered differently from the children.
    if (m_children.size() != self.ChildCount()) return true;
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        if (std::find(m_children.begin(), m_children.end(), self.Child(i)) == m_children.end()) return true;
    }
    return false;
}

void UIWrapContent::WrapContent()
{
    // Rows added or removed since the last sort: take the children afresh.
    if (m_children.empty() || ChildrenChanged()) CollectChildren();
    UIPanel* panel = GetObject().GetComponentInParent<UIPanel>();
    if (!panel || m_children.empty() || m_itemSize <= 0) return;
    bool horizontal = Horizontal();
    // Half the length of all rows together: five rows of 100 give 250.
    float extents = m_itemSize * static_cast<float>(m_children.size()) * 0.5f;

    // The clip window's centre in this object's units.
    std::vector<Vec3> corners = panel->WorldClipCorners();
    // The midpoint of two opposite corners is the window's centre, and it shifts in these units as
    // the content scrolls.
    Vec3 centre = (GetTransform().InverseTransformPoint(corners[0]) + GetTransform().InverseTransformPoint(corners[2])) * 0.5f;
    Vec3 lo = GetTransform().InverseTransformPoint(corners[0]);
    Vec3 hi = GetTransform().InverseTransformPoint(corners[2]);
    // Equal bounds mean an endless list.
    bool limited = m_minIndex != m_maxIndex;
    bool allWithinRange = true;

    for (std::size_t i = 0; i < m_children.size(); ++i) {
        Object* row = m_children[i];
        Transform& t = row->GetTransform();
        Vec3 p = t.LocalPosition();
        // A big jump may carry a row across several turns of the list; it is filled once, where it lands.
        bool moved = false;
        for (int guard = 0; guard < 100000; ++guard) {
            float distance = horizontal ? p.x - centre.x : p.y - centre.y;
            // A shift covers the whole length, so spacing stays even: with extents of 250, a row
            // 260 past the centre moves by -500 to -240.
            float shift = distance < -extents ? extents * 2.0f : distance > extents ? -extents * 2.0f : 0.0f;
            if (shift == 0) break;
            Vec3 next = p;
            (horizontal ? next.x : next.y) += shift;
            int realIndex = static_cast<int>(std::lround((horizontal ? next.x : next.y) / m_itemSize));
            // A shift that would leave the range is refused, and the row stays where its last
            // accepted shift put it.
            if (limited && (realIndex < m_minIndex || realIndex > m_maxIndex)) {
                allWithinRange = false;
                break;
            }
            p = next;
            moved = true;
        }
        if (moved) {
            // The position must be set first, because UpdateItem reads the real index from the
            // transform.
            t.SetLocalPosition(p);
            UpdateItem(*row, static_cast<int>(i));
        }
        if (m_cull) {
            float v = horizontal ? p.x : p.y;
            float a = horizontal ? std::min(lo.x, hi.x) : std::min(lo.y, hi.y);
            float b = horizontal ? std::max(lo.x, hi.x) : std::max(lo.y, hi.y);
            // Half an item is allowed on both sides, so partly visible rows stay active: with a
            // window up to 200 and items of 100, a row at 240 stays and one at 260 goes.
            bool inside = v + m_itemSize * 0.5f >= a && v - m_itemSize * 0.5f <= b;
            row->SetActive(inside);
        }
    }
    // At the ends of a limited list the scroll view must stop the content from running off.
    if (limited) {
        // The restriction is on only while some row was refused a shift; without limits the scroll
        // view's setting is left untouched.
        if (UIScrollView* scroll = GetObject().GetComponentInParent<UIScrollView>())
            scroll->SetRestrictWithinPanel(!allWithinRange);
    }
}

void UIWrapContent::OnBegin()
{
    // Sorting comes first, since wrapping by whole lengths keeps the even spacing but does not
    // create it.
    SortBasedOnScrollMovement();
    WrapContent();
}

void UIWrapContent::OnLateFrame() { WrapContent(); }

void UIWrapContent::Load(const TemplateFields& fields)
{
    m_itemSize = fields.Float("itemSize", m_itemSize);
    m_minIndex = fields.Int("minIndex", m_minIndex);
    m_maxIndex = fields.Int("maxIndex", m_maxIndex);
    m_cull = fields.Bool("cullContent", m_cull);
}

}  // namespace engine
