/*
 * Emits particles, ages them each frame and draws them as one mesh of quads. Ageing and motion are
 * kept apart: Simulate ages and removes particles at once but only logs the time step and gravity,
 * and CatchUp later replays that log into velocity, position and rotation. Collect replays before
 * drawing, so a system that is not drawn mostly pays for ageing alone. Each particle remembers
 * where in the shared log its own life starts, so the log may only be emptied once it has been
 * replayed or no particle is left.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

// An empty or reversed range gives its min without drawing a random number, which also keeps the
// distribution's requirement that min does not exceed max.
float ParticleSystem::Pick(const Range& r)
{
    if (r.max <= r.min)
        return r.min;
    std::uniform_real_distribution<float> d(r.min, r.max);
    return d(m_random);
}

// Does nothing while already playing. Particles left from an earlier run stay and live on beside
// the new ones.
void ParticleSystem::Play()
{
    if (m_playing)
        return;
    m_playing = true;
    SetFrameIdle(false);
    m_time = 0;
    m_emitCarry = 0;
    m_nextBurst = 0;
    // Simulate walks the bursts with a single index, so they must be in time order.
    std::stable_sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
    // Bursts at time zero come out at once, so a burst shows in the frame it was asked for.
    Simulate(0);
}

// Ends emission only: live particles go on ageing and moving until their life runs out.
void ParticleSystem::Stop() { m_playing = false; }

void ParticleSystem::Clear()
{
    // Particles and steps go together, since each particle's firstStep is an index into the log.
    m_playing = false;
    m_particles.clear();
    m_steps.clear();
}

void ParticleSystem::OnFrame()
{
    Simulate(Time::Delta());
    // Neither emitting nor showing anything: out of the pass until played again.
    if (!IsAlive())
        SetFrameIdle(true);
}

void ParticleSystem::OnActivate()
{
    if (playOnAwake)
        Play();
}

void ParticleSystem::OnDeactivate() { Clear(); }

// Each field's current value is passed as its default, so keys missing from the template change
// nothing.
void ParticleSystem::Load(const TemplateFields& fields)
{
    TexturedRenderable::Load(fields);
    const auto& json = fields.Json();
    // Takes a lone number or a pair of min and max; anything else leaves the range as it was.
    auto range = [&](const char* key, Range& r) {
        auto it = json.find(key);
        if (it == json.end())
            return;
        float v[2];
        if (it->is_number())
            r = Range(it->get<float>());
        else if (TemplateFields::ReadFloats(*it, v, 2, 2))
            r = Range(v[0], v[1]);
    };
    duration = fields.Float("duration", duration);
    looping = fields.Bool("looping", looping);
    playOnAwake = fields.Bool("playOnAwake", playOnAwake);
    range("startLifetime", startLifetime);
    range("startSpeed", startSpeed);
    range("startSize", startSize);
    range("startRotation", startRotation);
    range("rotationSpeed", rotationSpeed);
    range("startFrame", startFrame);
    startColor = fields.GetColor("startColor", startColor);
    gravity = fields.GetVec2("gravity", gravity);
    rateOverTime = fields.Float("rateOverTime", rateOverTime);
    if (auto list = json.find("bursts"); list != json.end() && list->is_array()) {
        // A list in the template replaces the bursts rather than adding to them. Entries that
        // don't read as two numbers are skipped, and the count is cut to a whole number.
        bursts.clear();
        for (const auto& b : *list) {
            float v[2];
            if (TemplateFields::ReadFloats(b, v, 2, 2))
                bursts.push_back({v[0], static_cast<int>(v[1])});
        }
    }
    maxParticles = fields.Int("maxParticles", maxParticles);
    endSizeScale = fields.Float("endSizeScale", endSizeScale);
    endAlphaScale = fields.Float("endAlphaScale", endAlphaScale);
    std::string shapeName = fields.String("shape");
    if (shapeName == "point")
        shape = Shape::Point;
    else if (shapeName == "circle")
        shape = Shape::Circle;
    else if (shapeName == "box")
        shape = Shape::Box;
    radius = fields.Float("radius", radius);
    boxSize = fields.GetVec2("boxSize", boxSize);
    shapeScale = fields.GetVec3("shapeScale", shapeScale);
    spreadAngle = fields.Float("spreadAngle", spreadAngle);
    worldSpace = fields.Bool("worldSpace", worldSpace);
    textureSheet = fields.Bool("textureSheet", textureSheet);
    tilesX = fields.Int("tilesX", tilesX);
    tilesY = fields.Int("tilesY", tilesY);
    frameCycles = fields.Float("frameCycles", frameCycles);
}

// Adds up to count particles; those that would pass maxParticles are dropped, not kept for later.
void ParticleSystem::Emit(int count)
{
    if (count <= 0)
        return;
    Mat4 world = GetTransform().WorldMatrix();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < count && static_cast<int>(m_particles.size()) < maxParticles; ++i) {
        Vec3 local{0, 0, 0};
        if (shape == Shape::Circle) {
            float a = unit(m_random) * 2.0f * kPi;
            // The square root spreads points evenly over the disc: a quarter of them fall within
            // half the radius, which is a quarter of the area.
            float r = radius * std::sqrt(unit(m_random));
            local = {std::cos(a) * r, std::sin(a) * r, 0};
        } else if (shape == Shape::Box) {
            local = {(unit(m_random) - 0.5f) * boxSize.x, (unit(m_random) - 0.5f) * boxSize.y, 0};
        }
        local = local.Scaled(shapeScale);
        // The spread is centred on local up: 60 degrees gives directions from 60 to 120.
        float half = std::clamp(spreadAngle, 0.0f, 360.0f) * 0.5f;
        float angle = (90.0f + (unit(m_random) * 2.0f - 1.0f) * half) * kDegToRad;
        Vec3 dir{std::cos(angle), std::sin(angle), 0};
        float speed = Pick(startSpeed);

        Particle p;
        if (worldSpace) {
            p.position = world.MultiplyPoint(local);
            // Normalised after the transform, so the object's scale turns the direction but
            // doesn't change the speed.
            Vec3 v = world.MultiplyVector(dir).Normalized() * speed;
            p.velocity = {v.x, v.y};
        } else {
            p.position = local;
            p.velocity = Vec2{dir.x, dir.y} * speed;
        }
        // Kept above zero because Collect divides the age by it.
        p.life = std::max(0.001f, Pick(startLifetime));
        p.size = Pick(startSize);
        p.rotation = Pick(startRotation);
        p.spin = Pick(rotationSpeed);
        p.frame = Pick(startFrame);
        p.color = startColor;
        // Steps logged before the birth must not move this particle.
        p.firstStep = static_cast<std::uint32_t>(m_steps.size());
        m_particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float seconds)
{
    float dt = std::max(0.0f, seconds);
    // Gravity is stored with the step, so changing it later doesn't bend motion that has already
    // passed.
    if (!m_particles.empty())
        m_steps.push_back({dt, gravity});
    for (auto& p : m_particles)
        p.age += dt;
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.life; });
    // A system nothing draws still keeps only a couple of seconds of steps.
    constexpr size_t kKeptSteps = 120;
    if (m_particles.empty())
        m_steps.clear();
    else if (m_steps.size() >= kKeptSteps)
        CatchUp();

    if (!m_playing)
        return;
    float start = m_time;
    m_time += dt;
    float cycle = std::max(duration, 0.001f);
    // Each pass covers the part of the step within one cycle. With a duration of 1, going from 0.9
    // by 0.3 emits for 0.1 up to the end, then wraps and emits for 0.2 of the next cycle.
    while (true) {
        float end = std::min(m_time, cycle);
        while (m_nextBurst < bursts.size() && bursts[m_nextBurst].time <= end) {
            Emit(bursts[m_nextBurst].count);
            ++m_nextBurst;
        }
        // The fraction is carried over: 10 per second over 0.25 s makes 2.5, so 2 come out now and
        // 0.5 waits.
        m_emitCarry += rateOverTime * (end - start);
        int whole = static_cast<int>(m_emitCarry);
        m_emitCarry -= whole;
        Emit(whole);
        if (m_time < cycle)
            break;
        if (!looping) {
            m_playing = false;
            break;
        }
        m_time -= cycle;
        start = 0;
        m_nextBurst = 0;
        if (m_time <= 0)
            break;
    }
}

// Replays the steps in order, velocity before position, giving what moving on every frame would
// have given.
void ParticleSystem::CatchUp()
{
    for (auto& p : m_particles) {
        for (size_t i = p.firstStep; i < m_steps.size(); ++i) {
            const float dt = m_steps[i].dt;
            p.velocity += m_steps[i].gravity * dt;
            p.position += Vec3{p.velocity.x * dt, p.velocity.y * dt, 0};
            p.rotation += p.spin * dt;
        }
        // The log restarts empty, so an old index would skip steps still to come.
        p.firstStep = 0;
    }
    m_steps.clear();
}

void ParticleSystem::Collect(DrawList& list)
{
    if (m_particles.empty())
        return;
    CatchUp();
    Mat4 world = GetTransform().WorldMatrix();
    // World-space particles ignore the object's scale; local ones take it from the length of its x
    // axis.
    float localScale = worldSpace ? 1.0f : world.MultiplyVector({1, 0, 0}).Length();
    // Kept between frames: drawing allocates nothing once the buffers have grown.
    static thread_local std::vector<ScreenVertex> verts;
    static thread_local std::vector<int> indices;
    verts.clear();
    indices.clear();
    const Sprite* sprite = GetSprite();
    int tiles = std::max(1, tilesX) * std::max(1, tilesY);
    for (const Particle& p : m_particles) {
        float t = p.age / p.life;
        float size = p.size * Lerp(1.0f, endSizeScale, t) * localScale;
        Color c = p.color;
        c.a *= Lerp(1.0f, endAlphaScale, t);
        if (size <= 0 || c.a <= 0)
            continue;
        Vec3 centre = worldSpace ? p.position : world.MultiplyPoint(p.position);
        // Half the edge length, so the centre plus or minus both axes gives the corners.
        float ca = std::cos(p.rotation * kDegToRad) * size * 0.5f;
        float sa = std::sin(p.rotation * kDegToRad) * size * 0.5f;
        Vec3 ax{ca, sa, 0}, ay{-sa, ca, 0};

        Vec2 uv0{0, 0}, uv1{1, 1};
        if (textureSheet && tiles > 1) {
            // Wraps into one run of the sheet. With 4 by 2 tiles, 0.7 gives index 5: column 1, row
            // 1, so u 0.25 to 0.5 and v 0 to 0.5. The min catches rounding up to the tile count.
            float f = p.frame + frameCycles * t;
            f -= std::floor(f);
            int index = std::min(tiles - 1, static_cast<int>(f * tiles));
            int tx = std::max(1, tilesX), ty = std::max(1, tilesY);
            int col = index % tx, row = index / tx;
            // Sheets are read from the top row down.
            uv0 = {static_cast<float>(col) / tx, 1.0f - static_cast<float>(row + 1) / ty};
            uv1 = {static_cast<float>(col + 1) / tx, 1.0f - static_cast<float>(row) / ty};
        }
        Vec2 uvs[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
        Vec3 corners[4] = {centre - ax - ay, centre + ax - ay, centre + ax + ay, centre - ax + ay};
        int base = static_cast<int>(verts.size());
        for (int k = 0; k < 4; ++k)
            verts.push_back({list.ToScreen(corners[k]), c, sprite ? sprite->PageUV(uvs[k]) : uvs[k]});
        for (int k : {0, 1, 2, 0, 2, 3})
            indices.push_back(base + k);
    }
    list.AddMesh(GetSortKey(), sprite ? sprite->texture : nullptr, verts, indices, Blend());
}

} // namespace engine
