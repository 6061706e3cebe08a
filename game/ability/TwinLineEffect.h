#pragma once

#include "game/core/BaseRestore.h"
#include "game/core/BoardEnums.h"

#include "engine/core/Math.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Object;
class ParticleSystem;
class SpriteRenderer;
class TemplateFields;
class TrailRenderer;
struct Sprite;
}

// The beam of a line piece: two halves of the piece's colour fly apart from its cell along
// a row, a column or the diagonals, with trails and sparks, and fade out.
class TwinLineEffect : public BaseRestore {
public:
    // One beam: its object and its two halves, each with a sprite, a coloured and a white
    // trail and a particle system.
    struct LineObject {
        engine::Object* lineObject = nullptr;
        engine::SpriteRenderer* alpha = nullptr;
        engine::TrailRenderer* alpha_Trail_Color = nullptr;
        engine::TrailRenderer* alpha_Trail = nullptr;
        engine::ParticleSystem* alpha_Particle = nullptr;
        engine::SpriteRenderer* beta = nullptr;
        engine::TrailRenderer* beta_Trail_Color = nullptr;
        engine::TrailRenderer* beta_Trail = nullptr;
        engine::ParticleSystem* beta_Particle = nullptr;
    };

    // Beam sprites by piece colour, red first.
    std::vector<const engine::Sprite*> m_ListLineSpr;
    // 0 horizontal, 1 vertical, 2 and 3 the diagonals.
    std::array<LineObject, 4> lineObjects;
    // Flight time; share of it taken by the closing fade; how far each half flies.
    float scale_time = 1.0f;
    float scale_out = 0.6f;
    float move_amount = 10.0f;

    void Load(const engine::TemplateFields& fields) override;

    // The horizontal beam, the vertical beam, or both diagonals, from a cell in a colour.
    void LineXEffect(const engine::Vec3& pos, ColorType color);
    void LineYEffect(const engine::Vec3& pos, ColorType color);
    void LineCEffect(const engine::Vec3& pos, ColorType color);

    // A beam record by position, or none.
    LineObject* GetLineObject(int idx);
    // Scale 1 and both halves back at the middle.
    void IniPosition(LineObject& target);
    // Both halves show the beam sprite of the colour.
    void SetSprite(LineObject& target, ColorType color);
    // Particles, and trails as the fade setting asks, take the colour.
    void SetColor(LineObject& target, const engine::Color& color);
    // Every trail keeps its colour and takes the alpha.
    void SetColorAlpha(LineObject& target, float alpha);
    void ActiveTrail(LineObject& target, bool active);
    void ActiveLineObject(LineObject& target, bool active);
    void ActiveTrailAll(bool active);
    void ActiveLineObjectAll(bool active);
    // Moves the effect only.
    void Reset(const engine::Vec3& pos);
    // Back to the pool.
    void Restore();

protected:
    void OnCreate() override;

private:
    void Shoot(const engine::Vec3& pos, ColorType color, std::initializer_list<int> used);
    static void Emit(engine::TrailRenderer* trail, bool active);
};
