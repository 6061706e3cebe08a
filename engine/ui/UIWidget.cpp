/*
 * Holds a widget's rectangle, colour and depth, follows its anchors, and turns its mesh into
 * screen triangles. Setters raise the version on a real change, and widgets anchored to this one
 * watch that version. In the late frame UpdateAnchors compares its inputs with the last ones and,
 * unless they match, works out position and size in the parent's space. Collect lets the subclass
 * fill the mesh, projects it, drops what the panels above hide and adds the rest to the draw list
 * under the sort key.
 */
#include "engine/ui/UIWidget.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <limits>

namespace engine {

void UIWidget::SetDepth(int depth)
{
    if (m_depth == depth) return;
    m_depth = depth;
    MarkChanged();
}

void UIWidget::SetSize(float width, float height)
{
    // Clamped before the comparison, so repeated negative sizes count as no change once the size
    // is zero.
    width = std::max(0.0f, width);
    height = std::max(0.0f, height);
    if (width == m_width && height == m_height) return;
    m_width = width;
    m_height = height;
    MarkChanged();
    OnResize();
}

void UIWidget::SetPivot(Vec2 pivot)
{
    if (pivot == m_pivot) return;
    m_pivot = pivot;
    MarkChanged();
}

void UIWidget::SetColor(const Color& color)
{
    if (color == m_color) return;
    m_color = color;
    MarkChanged();
}

// Goes through SetColor, so an alpha that clamps to the current one leaves the version alone, and
// an override of SetColor sees alpha changes too.
void UIWidget::SetAlpha(float alpha)
{
    Color c = m_color;
    c.a = Clamp01(alpha);
    SetColor(c);
}

float UIWidget::FinalAlpha() const
{
    UIPanel* panel = Panel();
    return m_color.a * (panel ? panel->FinalAlpha() : 1.0f);
}

UIPanel* UIWidget::Panel() const { return UIPanel::Find(GetObject()); }

// A pivot of 0.5, 0.5 on a 100 by 40 widget puts the lower-left corner at -50, -20.
Rect UIWidget::LocalRect() const { return {-m_pivot.x * m_width, -m_pivot.y * m_height, m_width, m_height}; }

std::array<Vec3, 4> UIWidget::WorldCorners() const
{
    Rect r = LocalRect();
    const Transform& t = GetTransform();
    Mat4 m = t.WorldMatrix();
    return {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x, r.y + r.h, 0}),
            m.MultiplyPoint({r.x + r.w, r.y + r.h, 0}), m.MultiplyPoint({r.x + r.w, r.y, 0})};
}

bool UIWidget::Contains(const Vec3& world) const
{
    // Testing in local space lets one upright rectangle serve for rotated and scaled widgets.
    Vec3 local = GetTransform().InverseTransformPoint(world);
    if (!LocalRect().Contains(local.XY())) return false;
    UIPanel* panel = Panel();
    return !panel || panel->IsVisible(world);
}

void UIWidget::SetAnchor(Side side, Object* target, float relative, float absolute)
{
    m_anchors[static_cast<int>(side)] = UIAnchor{target, relative, absolute};
    // The relative and absolute values are not among the compared inputs, so a change to them must
    // force a new calculation here.
    m_anchorsKnown = false;
    m_anchored = std::any_of(m_anchors.begin(), m_anchors.end(), [](const UIAnchor& a) { return a.target != nullptr; });
    // OnLateFrame takes a widget without anchors out of the late pass; a newly tied one has to be
    // put back in.
    if (m_anchored) SetLateFrameIdle(false);
}

void UIWidget::SetAnchorOffset(Side side, float absolute)
{
    m_anchors[static_cast<int>(side)].absolute = absolute;
    m_anchorsKnown = false;
}

namespace {

// The target's rectangle as world corners.
bool TargetCorners(Object& target, std::array<Vec3, 4>& out)
{
    // A widget on the target wins over a panel on the same object; ReadAnchorInputs looks them up
    // in the same order and must stay in step.
    if (UIWidget* w = target.GetComponent<UIWidget>()) {
        out = w->WorldCorners();
        return true;
    }
    if (UIPanel* p = target.GetComponent<UIPanel>(); p && p->Clips()) {
        std::vector<Vec3> c = p->WorldClipCorners();
        std::copy(c.begin(), c.end(), out.begin());
        return true;
    }
    // A root or an unclipped panel stands for the whole screen.
    UIRoot* root = target.GetComponent<UIRoot>();
    if (!root) root = UIRoot::Find(target);
    if (!root) return false;
    float hw = root->ActiveWidth() * 0.5f, hh = root->ActiveHeight() * 0.5f;
    const Transform& t = root->GetTransform();
    out = {t.TransformPoint({-hw, -hh, 0}), t.TransformPoint({-hw, hh, 0}), t.TransformPoint({hw, hh, 0}),
           t.TransformPoint({hw, -hh, 0})};
    return true;
}

}  // namespace

// Works in two passes: the first refreshes what each target is, the second packs stamps, versions
// and sizes into one block for a byte comparison.
bool UIWidget::ReadAnchorInputs(AnchorInputs& in)
{
    for (int i = 0; i < 4; ++i) {
        AnchorTarget& found = m_anchorTargets[i];
        Object* target = m_anchors[i].target;
        if (!target) continue;
        // The component lookups are repeated only for a new target or a changed tree stamp, which
        // spares them on most frames.
        if (found.target == target && found.tree == target->TreeStamp()) continue;
        found = {};
        found.target = target;
        found.tree = target->TreeStamp();
        if ((found.widget = target->GetComponent<UIWidget>())) continue;
        if (const UIPanel* p = target->GetComponent<UIPanel>(); p && p->Clips()) found.clippingPanel = p;
        else found.root = UIRoot::Find(*target);
    }
    const Transform& t = GetTransform();
    in = {};
    // The reset above leaves the slots of untied sides at zero, so they compare equal from frame
    // to frame.
    in.parent = t.Parent() ? t.Parent()->WorldStamp() : 0;
    for (int i = 0; i < 4; ++i) {
        if (!m_anchors[i].target) continue;
        const AnchorTarget& found = m_anchorTargets[i];
        // A clipping window has no version to follow it by.
        if (found.clippingPanel) return false;
        // Each side owns two slots, the target's transform stamp and then a version or root stamp;
        // side 3 uses 6 and 7, the last of eight.
        in.targets[2 * i] = m_anchors[i].target->GetTransform().WorldStamp();
        // A widget's rectangle follows its version; the screen's follows the root's size.
        if (found.widget) {
            in.targets[2 * i + 1] = found.widget->Version();
        } else if (found.root) {
            in.targets[2 * i + 1] = found.root->GetTransform().WorldStamp();
            // Slots 0 to 9 hold the widget's own numbers, so root sizes start at 10 and side 3
            // ends at 17.
            in.sizes[10 + 2 * i] = found.root->ActiveWidth();
            in.sizes[11 + 2 * i] = found.root->ActiveHeight();
        }
    }
    // The widget's own placement is an input too: if other code moves or resizes it, the anchors
    // are applied again.
    const Vec3 pos = t.LocalPosition(), scale = t.LocalScale();
    const float own[10] = {pos.x, pos.y, pos.z, scale.x, scale.y, scale.z, m_width, m_height, m_pivot.x, m_pivot.y};
    std::memcpy(in.sizes, own, sizeof own);
    return true;
}

void UIWidget::UpdateAnchors()
{
    if (!IsAnchored()) return;
    AnchorInputs inputs;
    const bool followable = ReadAnchorInputs(inputs);
    if (followable && m_anchorsKnown && std::memcmp(&inputs, &m_anchorInputs, sizeof inputs) == 0) return;
    Transform& t = GetTransform();
    Transform* parent = t.Parent();
    Rect r = LocalRect();
    Vec3 pos = t.LocalPosition();
    Vec3 scale = t.LocalScale();
    // Current edges in the parent's space.
    float edges[4] = {pos.x + r.x * scale.x, pos.x + (r.x + r.w) * scale.x, pos.y + r.y * scale.y,
                      pos.y + (r.y + r.h) * scale.y};
    // A side whose target yields no corners stays untied for this pass and keeps no hold on the
    // position or size.
    bool tied[4] = {false, false, false, false};
    for (int i = 0; i < 4; ++i) {
        const UIAnchor& a = m_anchors[i];
        if (!a.target) continue;
        std::array<Vec3, 4> corners;
        if (!TargetCorners(*a.target, corners)) continue;
        // The extent over all four corners is used, so a target rotated against the parent counts
        // as its bounding box.
        float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
        for (const Vec3& c : corners) {
            Vec3 p = parent ? parent->InverseTransformPoint(c) : c;
            // Sides 0 and 1 are left and right, measured along x; 2 and 3 are bottom and top,
            // along y.
            float v = i < 2 ? p.x : p.y;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        // A target from 100 to 300 with relative 0.5 and absolute -10 puts the edge at 100 + 100 -
        // 10 = 190.
        edges[i] = lo + (hi - lo) * a.relative + a.absolute;
        tied[i] = true;
    }
    // A zero scale is treated as 1, because the sizes below are divided by it.
    float sx = scale.x != 0 ? scale.x : 1, sy = scale.y != 0 ? scale.y : 1;
    float w = m_width, h = m_height;
    // Two tied sides set the size. Edges are in the parent's units, so edges 0 and 200 at scale 2
    // give a width of 100.
    if (tied[0] && tied[1]) w = (edges[1] - edges[0]) / sx;
    if (tied[2] && tied[3]) h = (edges[3] - edges[2]) / sy;
    // Places the pivot from the left edge if tied, else from the right: edge 0, pivot 0.5, width
    // 100 and scale 2 give 100. With one side tied the widget moves and keeps its size.
    if (tied[0]) pos.x = edges[0] + m_pivot.x * w * sx;
    else if (tied[1]) pos.x = edges[1] - (1 - m_pivot.x) * w * sx;
    if (tied[2]) pos.y = edges[2] + m_pivot.y * h * sy;
    else if (tied[3]) pos.y = edges[3] - (1 - m_pivot.y) * h * sy;
    t.SetLocalPosition(pos);
    // Edges that have crossed give a negative size, which SetSize turns into zero.
    SetSize(w, h);
    // Read again because the position and size just written are inputs themselves; the earlier
    // reading would differ next frame and cause a needless second pass.
    m_anchorsKnown = followable && ReadAnchorInputs(m_anchorInputs);
}

void UIWidget::OnLateFrame()
{
    UpdateAnchors();
    // Nothing to follow: out of the pass until a side is tied.
    if (!IsAnchored()) SetLateFrameIdle(true);
}

SortKey UIWidget::GetSortKey() const
{
    SortKey key;
    if (UIPanel* panel = Panel()) {
        key.sortingOrder = panel->EffectiveSortingOrder();
        key.panelDepth = panel->Depth();
    }
    key.widgetDepth = m_depth;
    key.z = GetTransform().Position().z;
    return key;
}

SortKey UIWidget::SortKeyOf(const Object& object)
{
    if (const UIWidget* w = object.GetComponent<UIWidget>()) return w->GetSortKey();
    SortKey key;
    if (UIPanel* panel = UIPanel::Find(object)) {
        key.sortingOrder = panel->EffectiveSortingOrder();
        key.panelDepth = panel->Depth();
    }
    bool any = false;
    for (const UIWidget* w : object.GetComponentsInChildren<UIWidget>()) {
        // Widgets under a nested panel have depths that count inside that panel, so they are left
        // out.
        if (w->Panel() != UIPanel::Find(object)) continue;
        // The first depth is taken as it is, so -5 and -3 give -3 and are not lost against a
        // starting value.
        key.widgetDepth = any ? std::max(key.widgetDepth, w->Depth()) : w->Depth();
        any = true;
    }
    key.z = object.GetTransform().Position().z;
    return key;
}

namespace {

// The screen rectangle a widget may draw in: every clipping panel above it, intersected.
std::optional<SDL_Rect> ClipOf(const UIPanel* panel, const DrawList& list, bool& hidden)
{
    std::optional<SDL_Rect> clip;
    hidden = false;
    for (const UIPanel* p = panel; p; p = p->ParentPanel()) {
        if (!p->Clips()) continue;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const Vec3& c : p->WorldClipCorners()) {
            Vec2 s = list.ToScreen(c);
            x0 = std::min(x0, s.x);
            y0 = std::min(y0, s.y);
            x1 = std::max(x1, s.x);
            y1 = std::max(y1, s.y);
        }
        // Rounded outwards so that partly covered pixels stay in: x from 10.4 to 20.2 becomes 10
        // to 21, a width of 11.
        SDL_Rect r{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                   static_cast<int>(std::ceil(x1) - std::floor(x0)), static_cast<int>(std::ceil(y1) - std::floor(y0))};
        if (clip) {
            SDL_Rect both;
            // Windows that do not overlap leave nothing to draw, so panels further up need no
            // look.
            if (!SDL_IntersectRect(&*clip, &r, &both)) {
                hidden = true;
                return clip;
            }
            clip = both;
        } else {
            clip = r;
        }
    }
    // A lone window never goes through the intersection, so an empty one is caught here.
    if (clip && (clip->w <= 0 || clip->h <= 0)) hidden = true;
    return clip;
}

}  // namespace

void UIWidget::Collect(DrawList& list)
{
    const Texture* texture = MainTexture();
    if (!texture || FinalAlpha() <= 0.0f) return;
    m_mesh.Clear();
    Fill(m_mesh);
    if (m_mesh.Empty()) return;
    bool hidden = false;
    std::optional<SDL_Rect> clip = ClipOf(Panel(), list, hidden);
    if (hidden) return;
    Mat4 world = GetTransform().WorldMatrix();
    Color plain;
    // A plain widget is sent without a texture, and its colour is multiplied into each vertex so
    // that tint and alpha still apply.
    const bool filled = PlainColour(plain);
    m_screen.clear();
    m_screen.reserve(m_mesh.vertices.size());
    for (const UIVertex& v : m_mesh.vertices) {
        // Whole pixels: text stays sharp, and the software rasteriser leaves no seams between
        // triangles that meet at fractional positions.
        Vec2 s = list.ToScreen(world.MultiplyPoint({v.position.x, v.position.y, 0}));
        m_screen.push_back({{std::round(s.x), std::round(s.y)}, filled ? v.color * plain : v.color, v.uv});
    }
    if (clip) {
        // Wholly outside its panel's window (a row scrolled away): nothing to send.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const ScreenVertex& v : m_screen) {
            x0 = std::min(x0, v.position.x);
            y0 = std::min(y0, v.position.y);
            x1 = std::max(x1, v.position.x);
            y1 = std::max(y1, v.position.y);
        }
        // Bounds that merely touch the window's edge count as outside, since they share no area
        // with it.
        if (x1 <= clip->x || y1 <= clip->y || x0 >= clip->x + clip->w || y0 >= clip->y + clip->h) return;
    }
    list.SetClip(clip);
    list.AddMesh(GetSortKey(), filled ? nullptr : texture, m_screen, m_mesh.indices);
    // The clip is state of the list, so it is taken off again before other meshes are added.
    list.SetClip(std::nullopt);
}

void UIWidget::Load(const TemplateFields& fields)
{
    m_depth = fields.Int("depth", m_depth);
    // Sizes are written directly, so OnResize is not called from here; the version is raised at
    // the end.
    m_width = std::max(0.0f, fields.Float("width", m_width));
    m_height = std::max(0.0f, fields.Float("height", m_height));
    m_pivot = fields.GetVec2("pivot", m_pivot);
    m_color = fields.GetColor("color", m_color);
    // A separate alpha field overrides the alpha that came with the colour.
    if (fields.Has("alpha")) m_color.a = Clamp01(fields.Float("alpha", m_color.a));
    // The order must match the Side enum, because the index is cast to it below.
    static const char* kSides[4] = {"leftAnchor", "rightAnchor", "bottomAnchor", "topAnchor"};
    for (int i = 0; i < 4; ++i) {
        if (!fields.Has(kSides[i])) continue;
        const auto& a = fields.Json()[kSides[i]];
        if (!a.is_object()) continue;
        UIAnchor anchor;
        if (a.contains("target") && a["target"].is_string()) {
            std::string path = a["target"].get<std::string>();
            // An empty path or a single dot means the template's root; other paths are looked up
            // from that root.
            anchor.target = path.empty() || path == "." ? &fields.Root() : fields.Root().Find(path);
        }
        if (a.contains("relative") && a["relative"].is_number()) anchor.relative = a["relative"].get<float>();
        if (a.contains("absolute") && a["absolute"].is_number()) anchor.absolute = a["absolute"].get<float>();
        // An entry without a target string arrives here with a null target and unties the side.
        SetAnchor(static_cast<Side>(i), anchor.target, anchor.relative, anchor.absolute);
    }
    MarkChanged();
}

}  // namespace engine
