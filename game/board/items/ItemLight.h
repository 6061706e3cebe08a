#pragma once

#include "game/core/BoardEnums.h"

namespace engine {
class Object;
class ParticleSystem;
}

// The light effect that special pieces carry, tinted with their colour.
class ItemLight {
public:
    // The particle system of the child named "Light", or none.
    static engine::ParticleSystem* Find(const engine::Object& piece);
    // Start colour from the piece colour (keeping its alpha) and where in the sheet to start (0..1).
    static void Tint(engine::ParticleSystem* light, ColorType color, float startShare);
    // The share of the sheet at which a frame starts.
    static float FrameShare(const engine::ParticleSystem* light, int frame);
};
