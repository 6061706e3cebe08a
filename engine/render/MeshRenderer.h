#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/TexturedRenderable.h"
#include "engine/tween/IColorTarget.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct Sprite;

// Draws a mesh at its object's transform: textured by a sprite (repeating it in whole copies
// when asked), plain coloured, or as a mask that shows what lies beneath.
class MeshRenderer : public TexturedRenderable, public IColorTarget {
public:
    // A mask shows the frame as it was before this sorting order of its camera;
    // the default is what earlier cameras drew, i.e. what lies beneath the whole field.
    static constexpr int kBeneathCamera = std::numeric_limits<int>::min();

    // The mesh drawn, owned elsewhere (none draws nothing).
    Mesh* GetMesh() const { return m_mesh; }
    void SetMesh(Mesh* mesh) { m_mesh = mesh; m_owned.reset(); }
    // Gives the renderer a mesh to own.
    Mesh& SetOwnedMesh(std::unique_ptr<Mesh> mesh);

    // Tint over the sprite, which the mesh's texture coordinates map (none: plain colour).
    Color GetColor() const override { return m_color; }
    void SetColor(const Color& color) override { m_color = color; }
    // Texture coordinates past 1 repeat the picture (the mesh is cut at every whole repeat).
    bool Repeat() const { return m_repeat; }
    void SetRepeat(bool repeat) { m_repeat = repeat; }

    // Turns the mesh into a mask covering what lies behind it with what lies beneath.
    void SetMask(std::optional<int> belowSortingOrder = kBeneathCamera) { m_mask = belowSortingOrder; }
    bool IsMask() const { return m_mask.has_value(); }

    // Cuts triangles so each lies within one whole repeat of the texture; coordinates are
    // brought back into 0..1 of that repeat.
    static void SplitIntoRepeats(const Mesh& in, Mesh& out);

    void Collect(DrawList& list) override;
    // Reads "sprite", "color", "blend", "repeat", "mask" (true, or the sorting order it shows below)
    // and "sortingOrder".
    void Load(const TemplateFields& fields) override;

private:
    Mesh* m_mesh = nullptr;
    std::unique_ptr<Mesh> m_owned;
    // The mesh cut into repeats, and what it was cut from: cut again only when that changes.
    Mesh m_split;
    Mesh m_splitFrom;
    bool m_splitValid = false;
    std::vector<ScreenVertex> m_screen;
    std::vector<Vec2> m_points;
    Color m_color = Color::White();
    bool m_repeat = false;
    std::optional<int> m_mask;
};

} // namespace engine
