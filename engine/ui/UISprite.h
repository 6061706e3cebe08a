#pragma once

#include "engine/ui/UIWidget.h"

#include <string>

namespace engine {

struct Sprite;

// An atlas picture drawn in a widget's rectangle: stretched whole, nine-sliced so the
// corners keep their size, or filled part way (a bar or a clock sweep).
class UISprite : public UIWidget {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    // Picks the picture by atlas and name; an unknown name draws nothing.
    void SetSprite(const std::string& atlas, const std::string& name);
    // Picks another picture of the same atlas.
    void SetSpriteName(const std::string& name);
    const std::string& AtlasName() const { return m_atlas; }
    const std::string& SpriteName() const { return m_name; }
    // The picture now shown, or none.
    const Sprite* GetSprite() const;

    // Whole, nine-sliced or filled.
    Type GetType() const { return m_type; }
    void SetType(Type type);
    // Sliced: whether the middle is drawn.
    void SetFillCenter(bool on);

    // Filled: a bar along an axis or a sweep about a corner, an edge or the centre.
    FillDirection GetFillDirection() const { return m_fillDirection; }
    void SetFillDirection(FillDirection direction);
    // Part shown, 0..1.
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    // Bars fill from the right or top instead; sweeps run counter-clockwise instead.
    void SetInvert(bool invert);
    bool Invert() const { return m_invert; }

    // Sizes the widget to the picture's own size.
    void MakePixelPerfect();

    const Texture* MainTexture() const override;
    bool PlainColour(Color& colour) const override;
    void Fill(UIMesh& mesh) override;

    void Load(const TemplateFields& fields) override;

private:
    void FillSimple(UIMesh& mesh, const Sprite& sprite, const Color& color) const;
    void FillSliced(UIMesh& mesh, const Sprite& sprite, const Color& color) const;
    void FillFilled(UIMesh& mesh, const Sprite& sprite, const Color& color) const;
    void FillRadial(UIMesh& mesh, const Sprite& sprite, const Color& color, Vec2 centre, float startDeg,
                    float sweepDeg) const;

    std::string m_atlas;
    std::string m_name;
    mutable const Sprite* m_sprite = nullptr;
    mutable bool m_looked = false;
    Type m_type = Type::Simple;
    FillDirection m_fillDirection = FillDirection::Horizontal;
    float m_fillAmount = 1.0f;
    bool m_invert = false;
    bool m_fillCenter = true;
};

}  // namespace engine
