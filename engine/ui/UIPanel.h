#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/IColorTarget.h"

#include <optional>
#include <vector>

namespace engine {

// A group of widgets drawn together: its sorting order and depth place it among other
// panels, and it can clip its widgets to a rectangle. Widgets belong to the nearest panel
// above them.
class UIPanel : public Component, public IColorTarget {
public:
    // Order among panels of one sorting order (higher is nearer).
    int Depth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }

    // With the switch on, the panel sorts by its own order; off, it takes the order of the
    // panel above it (0 at the top).
    bool UseSortingOrder() const { return m_useSortingOrder; }
    void SetUseSortingOrder(bool on) { m_useSortingOrder = on; }
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    // The order this panel sorts by.
    int EffectiveSortingOrder() const;

    // Fades every widget of the panel.
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }
    // White with the panel's alpha, so alpha tweens and clips can fade a whole panel.
    Color GetColor() const override { return {1, 1, 1, m_alpha}; }
    void SetColor(const Color& color) override { SetAlpha(color.a); }
    // Own alpha times the alphas of the panels above.
    float FinalAlpha() const;

    // Clipping: a rectangle (centre and size in the panel's units) moved by the clip offset.
    bool Clips() const { return m_clip; }
    void SetClipping(bool on) { m_clip = on; }
    // Clip centre x, y and size w, h.
    const Rect& ClipRegion() const { return m_clipRegion; }
    void SetClipRegion(const Rect& centreAndSize) { m_clipRegion = centreAndSize; }
    // Scrolling moves the panel and shifts this offset the other way, so the window stays put.
    Vec2 ClipOffset() const { return m_clipOffset; }
    void SetClipOffset(Vec2 offset) { m_clipOffset = offset; }
    // Moves the panel by delta and its clip the other way, so the clipped window stays in place
    // on screen while the content scrolls through it.
    void Scroll(Vec2 delta);
    // The clip rectangle in the panel's units (lower-left corner and size).
    Rect LocalClipRect() const;
    // Visible height and width: the clip size, else the interface's height and width.
    float Height() const;
    float Width() const;
    // Four world corners of the clip rectangle (lower-left, upper-left, upper-right, lower-right).
    std::vector<Vec3> WorldClipCorners() const;
    // True when a world point lies inside the clip of this panel and every clipping panel above.
    bool IsVisible(const Vec3& world) const;

    // The panel that owns an object's widgets, or none.
    static UIPanel* Find(const Object& object);
    // The panel above this one, or none.
    UIPanel* ParentPanel() const;

    void Load(const TemplateFields& fields) override;

private:
    int m_depth = 0;
    int m_sortingOrder = 0;
    bool m_useSortingOrder = false;
    float m_alpha = 1.0f;
    bool m_clip = false;
    Rect m_clipRegion{0, 0, 300, 200};
    Vec2 m_clipOffset{};
};

}  // namespace engine
