#pragma once

#include "game/core/BaseRestore.h"
#include "game/core/BoardEnums.h"

#include "engine/core/Math.h"

#include <cstdint>

namespace engine {
class Object;
class ParticleSystem;
class TemplateFields;
}

// The default burst of a piece: a ring in the piece's colour, optionally powder and a flash.
class ItemEffect : public BaseRestore {
public:
    engine::ParticleSystem* Shine = nullptr;
    engine::ParticleSystem* Ring = nullptr;
    engine::ParticleSystem* Powder = nullptr;
    engine::ParticleSystem* Flash = nullptr;

    // Effect bits of DefaultBrustEffect.
    static constexpr std::uint8_t kPowder = 1;
    static constexpr std::uint8_t kFlash = 2;

    void Load(const engine::TemplateFields& fields) override;

    // Bursts at the cell in the piece's colour; the bits add powder and a flash.
    void DefaultBrustEffect(const engine::Vec3& pos, ColorType color, std::uint8_t effect);
    // A white shine at a spot or on an object, gone after 1 s.
    void SwitchEffect(const engine::Vec3& pos);
    void SwitchEffect(engine::Object& target);
    // Moves there and stops every system.
    void Reset(const engine::Vec3& pos);
    // Start colour of a system: the colour's red, green and blue with its own start alpha.
    static void SetColor(engine::ParticleSystem* main, const engine::Color& color);
    // Goes back to the pool.
    void Restore();

private:
    void StopAll();
};
