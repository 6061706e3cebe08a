#pragma once

#include "engine/core/Math.h"
#include "engine/render/TexturedRenderable.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace engine {

struct Sprite;

// Small quads thrown out of a shape, living for a while under gravity. Used for every burst
// and sparkle on the board.
class ParticleSystem : public TexturedRenderable {
public:
    enum class Shape { Point, Circle, Box };

    struct Range {
        float min = 0, max = 0;
        Range() = default;
        Range(float v) : min(v), max(v) {}
        Range(float a, float b) : min(a), max(b) {}
    };
    struct Burst {
        float time = 0;
        int count = 0;
    };

    // Seconds one cycle lasts; bursts are timed within it.
    float duration = 1.0f;
    bool looping = false;
    Range startLifetime{1.0f};
    Range startSpeed{1.0f};
    Range startSize{0.2f};
    Range startRotation{0.0f};
    Range rotationSpeed{0.0f};
    Color startColor = Color::White();
    // Acceleration in world units per second squared.
    Vec2 gravity{0, 0};
    // Particles per second while emitting.
    float rateOverTime = 0;
    std::vector<Burst> bursts;
    int maxParticles = 1000;
    // Size and alpha at the end of a life, as factors of the start values.
    float endSizeScale = 1.0f;
    float endAlphaScale = 1.0f;
    // Where particles start: a point, a circle of radius, or a box of boxSize; scaled by shapeScale.
    Shape shape = Shape::Point;
    float radius = 0.5f;
    Vec2 boxSize{1, 1};
    Vec3 shapeScale{1, 1, 1};
    // Directions spread this many degrees either side of up (360: every direction).
    float spreadAngle = 360.0f;
    // Particles stay where they were born when the system moves.
    bool worldSpace = true;
    // Texture-sheet frames: the sprite cut into tilesX by tilesY frames.
    bool textureSheet = false;
    int tilesX = 1, tilesY = 1;
    // Frame chosen at birth, as a fraction of the sheet (0..1); random in the range.
    Range startFrame{0.0f};
    // Whole passes through the sheet over a life (0: the start frame stays).
    float frameCycles = 0;


    // Starts a new cycle from the beginning (nothing when already playing).
    void Play();
    // Stops emitting; living particles fade out their lives.
    void Stop();
    // Stops and removes every particle at once.
    void Clear();
    // True from Play until Stop or the end of a non-looping cycle.
    bool IsPlaying() const { return m_playing; }
    // True while playing or while particles are still alive.
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    // Moves the simulation on by a number of seconds (OnFrame does it with the frame time).
    void Simulate(float seconds);
    // Seeds the randomness, for repeatable pictures in tests.
    void Seed(std::uint32_t seed) { m_random.seed(seed); }

    // Starts playing whenever the object becomes active.
    bool playOnAwake = false;

    void Collect(DrawList& list) override;
    // Reads every setting by its field name (ranges as a number or [min, max], bursts as
    // [[time, count], ...], shape as "point", "circle" or "box"), plus "sprite", "blend" and "sortingOrder".
    void Load(const TemplateFields& fields) override;

protected:
    void OnFrame() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    struct Particle {
        Vec3 position;
        Vec2 velocity;
        float age = 0, life = 1;
        float size = 0.2f;
        float rotation = 0, spin = 0;
        float frame = 0;
        Color color;
        // The first of the kept steps that has not moved it yet.
        std::uint32_t firstStep = 0;
    };
    // One frame's motion, kept until something looks at where the particles are.
    struct Step {
        float dt;
        Vec2 gravity;
    };

    float Pick(const Range& r);
    void Emit(int count);
    // Moves every particle through the kept steps: ages and deaths are kept every frame, but
    // where a particle is matters only when it is drawn, and most die unseen between draws.
    void CatchUp();

    std::vector<Particle> m_particles;
    std::vector<Step> m_steps;
    std::minstd_rand m_random{12345};
    float m_time = 0;
    float m_emitCarry = 0;
    size_t m_nextBurst = 0;
    bool m_playing = false;
};

} // namespace engine
