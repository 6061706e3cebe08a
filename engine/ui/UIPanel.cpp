/*
 * Works out what a panel inherits and what its clip lets through. Order, alpha and visibility are
 * computed on each call by climbing from panel to panel through ParentPanel, with nothing cached,
 * so a change higher up shows at once. The clip rectangle lives in the panel's own space and moves
 * with its transform, which Scroll offsets.
 */
#include "engine/ui/UIPanel.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>

namespace engine {

UIPanel* UIPanel::Find(const Object& object) { return object.GetComponentInParent<UIPanel>(); }

UIPanel* UIPanel::ParentPanel() const
{
    // Starting at the parent object keeps this panel from finding itself, which would make the
    // climbing loops endless.
    Object* parent = GetObject().Parent();
    return parent ? parent->GetComponentInParent<UIPanel>() : nullptr;
}

int UIPanel::EffectiveSortingOrder() const
{
    for (const UIPanel* p = this; p; p = p->ParentPanel()) {
        // The nearest panel with its own order decides; those above it are not consulted.
        if (p->m_useSortingOrder) return p->m_sortingOrder;
    }
    return 0;
}

float UIPanel::FinalAlpha() const
{
    float a = m_alpha;
    // Alphas multiply: 0.5 inside a panel of 0.5 gives 0.25.
    for (const UIPanel* p = ParentPanel(); p; p = p->ParentPanel()) a *= p->m_alpha;
    return a;
}

void UIPanel::Scroll(Vec2 delta)
{
    Transform& t = GetTransform();
    Vec3 p = t.LocalPosition();
    t.SetLocalPosition({p.x + delta.x, p.y + delta.y, p.z});
    Vec3 s = t.LocalScale();
    // The position is in the parent's units and the offset in the panel's own, so delta is divided
    // by the scale: 10 at scale 2 shifts the clip by 5. A zero scale takes delta as it is.
    m_clipOffset = m_clipOffset - Vec2{s.x != 0 ? delta.x / s.x : delta.x, s.y != 0 ? delta.y / s.y : delta.y};
}

Rect UIPanel::LocalClipRect() const
{
    // The region holds a centre, the result a lower-left corner: 300 by 200 around 0, 0 starts at
    // -150, -100.
    Vec2 c{m_clipRegion.x + m_clipOffset.x, m_clipRegion.y + m_clipOffset.y};
    return {c.x - m_clipRegion.w * 0.5f, c.y - m_clipRegion.h * 0.5f, m_clipRegion.w, m_clipRegion.h};
}

float UIPanel::Height() const
{
    if (m_clip) return m_clipRegion.h;
    UIRoot* root = UIRoot::Find(GetObject());
    return root ? root->ActiveHeight() : UIRoot::kDesignHeight;
}

float UIPanel::Width() const
{
    if (m_clip) return m_clipRegion.w;
    UIRoot* root = UIRoot::Find(GetObject());
    return root ? root->ActiveWidth() : UIRoot::kDesignWidth;
}

std::vector<Vec3> UIPanel::WorldClipCorners() const
{
    Rect r = LocalClipRect();
    const Transform& t = GetTransform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.h, 0}),
            t.TransformPoint({r.x + r.w, r.y + r.h, 0}), t.TransformPoint({r.x + r.w, r.y, 0})};
}

bool UIPanel::IsVisible(const Vec3& world) const
{
    for (const UIPanel* p = this; p; p = p->ParentPanel()) {
        // A panel that does not clip is passed over, but those above it still count.
        if (!p->m_clip) continue;
        Vec3 local = p->GetTransform().InverseTransformPoint(world);
        if (!p->LocalClipRect().Contains(local.XY())) return false;
    }
    return true;
}

void UIPanel::Load(const TemplateFields& fields)
{
    m_depth = fields.Int("depth", m_depth);
    m_useSortingOrder = fields.Bool("useSortingOrder", m_useSortingOrder);
    m_sortingOrder = fields.Int("sortingOrder", m_sortingOrder);
    m_alpha = Clamp01(fields.Float("alpha", m_alpha));
    m_clip = fields.Bool("clip", m_clip);
    m_clipRegion = fields.GetRect("clipRegion", m_clipRegion);
    m_clipOffset = fields.GetVec2("clipOffset", m_clipOffset);
}

}  // namespace engine
