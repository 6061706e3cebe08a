#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderable.h"
#include "engine/ui/TextLayout.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Font;
class Renderer;
class Texture;

// Text in the world as a mesh of one quad per character (a count over a piece, a caption
// bent along an arc). Each character's four corners can be moved after the flat layout.
class TextMesh : public Renderable {
public:
    TextMesh();
    ~TextMesh() override;

    enum class Align { Left, Center, Right };

    // One character of the flat layout, in the object's units.
    struct Character {
        char32_t code = 0;
        bool visible = false;  // spaces and line breaks have no quad
        int firstVertex = -1;  // four vertices: lower left, upper left, upper right, lower right
        Vec2 bottomLeft{};
        Vec2 topRight{};
        float baseline = 0;
    };

    const std::string& Text() const { return m_text; }
    void SetText(const std::string& text);
    // The face; none uses the default bold face.
    void SetFont(Font* font);
    // Em size of the text in world units.
    void SetCharacterSize(float size);
    float CharacterSize() const { return m_size; }
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color);
    // Outline width as a share of the character size (0 for none) and its colour.
    void SetOutline(float share, const Color& color);
    void SetAlignment(Align align);
    // Pixels per character height the glyphs are rasterised at.
    void SetResolution(int pixels);

    // Lays the text out flat again now (edited vertices are lost).
    void ForceMeshUpdate();
    // Counts changes of the text's properties, so followers know when to bend it again.
    std::uint64_t Version() const { return m_version; }

    std::size_t CharacterCount() const { return m_characters.size(); }
    const Character& CharacterAt(std::size_t index) const { return m_characters[index]; }
    // Corner positions, four per visible character; may be edited and are drawn as they stand.
    std::vector<Vec3>& Vertices() { return m_vertices; }
    const std::vector<Vec3>& Vertices() const { return m_vertices; }
    // Extent of the flat layout (lower-left corner and size).
    Rect Bounds() const { return m_bounds; }

    void Collect(DrawList& list) override;

    void Load(const TemplateFields& fields) override;

protected:
    void OnLateFrame() override;

private:
    void Changed();
    void Build();
    void DropStaleTexture();

    std::string m_text;
    Font* m_font = nullptr;
    float m_size = 0.4f;
    Color m_color = Color::White();
    float m_outline = 0.0f;
    Color m_outlineColor = Color::Black();
    Align m_align = Align::Center;
    int m_resolution = 64;

    bool m_dirty = true;
    std::uint64_t m_version = 1;
    std::vector<Character> m_characters;
    std::vector<Vec3> m_vertices;
    std::vector<Vec2> m_uvs;
    Rect m_bounds{};
    SurfacePtr m_page;
    std::unique_ptr<Texture> m_texture;
    Renderer* m_textureRenderer = nullptr;
    std::vector<ScreenVertex> m_screen;
    std::vector<int> m_indices;
};

}  // namespace engine
