#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderable.h"
#include "engine/tween/IColorTarget.h"
#include "engine/ui/UIMesh.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class Texture;
class UIPanel;
class UIRoot;

// One side of a widget tied to a side of another object's rectangle: relative 0 is the
// target's left (or bottom) edge, 1 its right (or top) edge, plus an absolute offset in units.
struct UIAnchor {
    Object* target = nullptr;
    float relative = 0;
    float absolute = 0;
};

// Base of everything drawn in an interface: a rectangle of a size around a pivot, with a
// colour and alpha, a depth inside its panel, and optional anchors to other rectangles.
class UIWidget : public Renderable, public IColorTarget {
public:
    enum class Side { Left, Right, Bottom, Top };

    int Depth() const { return m_depth; }
    void SetDepth(int depth);

    float Width() const { return m_width; }
    float Height() const { return m_height; }
    Vec2 Size() const { return {m_width, m_height}; }
    void SetSize(float width, float height);
    void SetWidth(float width) { SetSize(width, m_height); }
    void SetHeight(float height) { SetSize(m_width, height); }

    // Point of the rectangle on the object's position, 0..1 from the lower left.
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);

    // Tint and alpha; colour tweens and animation clips drive them too.
    Color GetColor() const override { return m_color; }
    void SetColor(const Color& color) override;
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha);
    // Alpha with the panels' alphas applied.
    float FinalAlpha() const;

    // Ties a side to a target's rectangle (none unties it).
    void SetAnchor(Side side, Object* target, float relative, float absolute);
    const UIAnchor& Anchor(Side side) const { return m_anchors[static_cast<int>(side)]; }
    // Changes only the absolute offset of a tied side.
    void SetAnchorOffset(Side side, float absolute);
    bool IsAnchored() const { return m_anchored; }
    // Moves and sizes the widget after its anchors.
    void UpdateAnchors();

    // The rectangle in the widget's own units (lower-left corner and size).
    Rect LocalRect() const;
    // Corners in the world: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> WorldCorners() const;
    // True when a world point falls inside the rectangle (and its panel's clip).
    bool Contains(const Vec3& world) const;

    // The panel that draws this widget, or none.
    UIPanel* Panel() const;

    // Counts changes of the look, so drawers rebuild cached triangles only when needed.
    std::uint64_t Version() const { return m_version; }
    void MarkChanged() { ++m_version; }

    // The texture the triangles use; none draws nothing.
    virtual const Texture* MainTexture() const { return nullptr; }
    // True when everything the widget shows of its texture is this one colour: it is then
    // drawn as a filled area of that colour instead.
    virtual bool PlainColour(Color& colour) const { (void)colour; return false; }
    // Fills the triangles in local units, colour and alpha of the widget included.
    virtual void Fill(UIMesh& mesh) { (void)mesh; }

    // Panel sorting order, panel depth, widget depth and z: the order of drawing and touch.
    SortKey GetSortKey() const override;
    // The key of an object drawn by the toolkit: its own widget's, else its panel's with the
    // highest depth of the widgets below it (for colliders on objects that only hold children).
    static SortKey SortKeyOf(const Object& object);
    // Adds the widget's triangles, clipped by its panels, to the frame.
    void Collect(DrawList& list) override;

    void Load(const TemplateFields& fields) override;

protected:
    void OnLateFrame() override;
    // Called when the size changed (labels rewrap, sprites rebuild).
    virtual void OnResize() {}

private:
    int m_depth = 0;
    float m_width = 100;
    float m_height = 100;
    Vec2 m_pivot{0.5f, 0.5f};
    Color m_color = Color::White();
    std::array<UIAnchor, 4> m_anchors{};
    bool m_anchored = false;  // any side tied: most widgets have none
    std::uint64_t m_version = 1;
    // What the anchors were last worked out from: while none of it changes, neither does the
    // answer, and most interfaces stand still.
    // Compared as bytes: the same bits give the same answer, and a frame compares them once
    // for every tied widget.
    struct AnchorInputs {
        std::uint64_t parent;
        std::uint64_t targets[8];
        float sizes[18];
    };
    static_assert(sizeof(AnchorInputs) == 8 * 9 + 4 * 18, "compared as bytes: no padding");
    // What each tied side's target is, found again once the target or the tree above it changed.
    struct AnchorTarget {
        const Object* target = nullptr;
        std::uint64_t tree = 0;
        const UIWidget* widget = nullptr;
        const UIPanel* clippingPanel = nullptr;
        const UIRoot* root = nullptr;
    };
    // False when an input has nothing to follow it by (a clipping panel's window).
    bool ReadAnchorInputs(AnchorInputs& inputs);
    AnchorInputs m_anchorInputs{};
    bool m_anchorsKnown = false;
    std::array<AnchorTarget, 4> m_anchorTargets{};
    UIMesh m_mesh;
    std::vector<ScreenVertex> m_screen;
};

}  // namespace engine
