#pragma once

#include "engine/ui/TextLayout.h"
#include "engine/ui/UIWidget.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Font;
class Renderer;
class Texture;
class UIRoot;

// Text in an interface: a font and size, colour and outline, the label markup (colours,
// strike-through, links), wrapping to the widget's width and alignment. The rendered text
// is kept as a texture and drawn again only when something about it changes.
class UILabel : public UIWidget {
public:
    UILabel();
    ~UILabel() override;

    enum class Overflow {
        ResizeFreely,   // the widget takes the text's size; no wrapping
        ResizeHeight,   // wraps to the width; the height follows the text
        ShrinkContent,  // wraps to the width and shrinks the text until it fits the height
        ClampContent,   // wraps to the width; lines past the height are cut off
    };
    enum class Effect { None, Outline };

    // Rewrites every text given to SetText before it is stored (line breaks, right-to-left
    // shaping); none stores texts as given.
    using TextHook = std::function<std::string(const UILabel& label, const std::string& value)>;
    static void SetTextHook(TextHook hook);

    // The stored text (after the hook).
    const std::string& Text() const { return m_text; }
    // Stores a text (through the hook) and redraws when it differs from the stored one.
    void SetText(const std::string& value);

    // The face; none uses the default face (bold when asked).
    Font* GetFont() const { return m_font; }
    void SetFont(Font* font);
    void SetBold(bool bold);
    // Family name of the face in use.
    std::string FontName() const;

    // Font size in interface units.
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size);

    // Outline around the letters, or none.
    Effect GetEffect() const { return m_effect; }
    void SetEffect(Effect effect);
    // Colour of the outline.
    const Color& EffectColor() const { return m_effectColor; }
    void SetEffectColor(const Color& color);
    // Outline width in interface units.
    void SetEffectDistance(float distance);

    // How text and widget size follow each other.
    Overflow GetOverflow() const { return m_overflow; }
    void SetOverflow(Overflow overflow);
    // Line alignment inside the widget.
    TextAlign Alignment() const { return m_align; }
    void SetAlignment(TextAlign align);
    // Extra units between lines.
    void SetSpacingY(float spacing);
    // Whether brackets are read as markup.
    void SetMarkup(bool on);
    // Sizes a box collider on the object to the text after each change.
    void SetResizeCollider(bool on);

    // The link at a world point, or empty.
    std::string UrlAtPosition(const Vec3& world);
    // The laid-out text (lines, runs), brought up to date.
    const TextLayout& Layout();
    // Screen pixels per unit the text is rendered at.
    float RenderScale() const { return m_scale; }
    // Size of the drawn text in units.
    Vec2 PrintedSize();
    // Times the text was rasterised so far; stays put while nothing about the text changes.
    int RenderCount() const { return m_renders; }

    const Texture* MainTexture() const override;
    // Lets go of the printed text of every label not drawn since the last call (a screen left
    // behind); each prints its text again when next drawn.
    static void ReleaseIdleTextures();
    // Whether the printed text is held now (as pixels or a texture).
    bool HoldsPrintedText() const { return m_image || m_texture; }
    void Fill(UIMesh& mesh) override;
    void Collect(DrawList& list) override;

    void Load(const TemplateFields& fields) override;

protected:
    void OnResize() override { m_dirty = true; }
    void OnLateFrame() override;

private:
    void Refresh();
    void DropStaleTexture() const;
    float CurrentScale() const;
    Rect TextRect() const;

    std::string m_text;
    Font* m_font = nullptr;
    bool m_bold = false;
    int m_fontSize = 30;
    Effect m_effect = Effect::None;
    Color m_effectColor = Color::Black();
    float m_effectDistance = 2.0f;
    Overflow m_overflow = Overflow::ResizeFreely;
    TextAlign m_align = TextAlign::Center;
    float m_spacingY = 0;
    bool m_markup = true;
    bool m_resizeCollider = false;

    bool m_dirty = true;
    int m_renders = 0;
    float m_scale = 1.0f;
    // The root found above, kept until the tree changes.
    mutable UIRoot* m_root = nullptr;
    mutable std::uint64_t m_rootTree = 0;
    float m_pixelRatio = 1.0f;  // pixel size over font size (smaller when shrunk)
    Color m_builtColor;
    TextLayout m_layout;
    // The printed text until its texture is made (and again if a new renderer needs one).
    mutable SurfacePtr m_image;
    mutable bool m_hasImage = false;
    mutable std::unique_ptr<Texture> m_texture;
    mutable Renderer* m_textureRenderer = nullptr;
    mutable bool m_drawnSinceRelease = false;
    static std::vector<UILabel*>& Live();
};

}  // namespace engine
