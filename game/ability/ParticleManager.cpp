/*
 * Plays a list of particle systems together at one spot and returns the object to the pool when
 * the longest has run out. The three Play overloads with a position share one order: stop, put
 * back the template look, move, change the look, start, schedule the return. The look is either a
 * frame picked by OneMatSystem or a colour set by Tint. Both write straight into the systems, so
 * ResetLook has to run before them.
 */
#include "game/ability/ParticleManager.h"

#include "game/core/Debug.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"

#include <algorithm>

void ParticleManager::Load(const engine::TemplateFields& fields)
{
    m_ListParticle = SystemsAt(fields, "m_ListParticle");
    m_One_MatSystem = fields.Bool("m_One_MatSystem", m_One_MatSystem);
    m_ImageTotalCnt = fields.Int("m_ImageTotalCnt", m_ImageTotalCnt);
    m_ImageBundleCnt = fields.Int("m_ImageBundleCnt", m_ImageBundleCnt);
    m_ImageRandom = fields.Bool("m_ImageRandom", m_ImageRandom);
    m_ImageRandomCnt = fields.Int("m_ImageRandomCnt", m_ImageRandomCnt);
}

std::vector<engine::ParticleSystem*> ParticleManager::SystemsAt(const engine::TemplateFields& fields, const std::string& key)
{
    std::vector<engine::ParticleSystem*> out;
    const auto& json = fields.Json();
    auto it = json.find(key);
    if (it == json.end() || !it->is_array())
        return out;
    for (const auto& entry : *it) {
        engine::ParticleSystem* system = nullptr;
        if (entry.is_string()) {
            const std::string path = entry.get<std::string>();
            engine::Object* object = path.empty() || path == "." ? &fields.Root() : fields.Root().Find(path);
            system = object ? object->GetComponent<engine::ParticleSystem>() : nullptr;
            if (!system)
                Util::Debug::LogError("ParticleManager: no particle system at " + path);
        }
        // An entry without a system still takes its slot, because OneMatSystem turns a system's
        // position in the list into its frame.
        out.push_back(system);
    }
    return out;
}

void ParticleManager::ResetLook()
{
    // The first use finds no saved looks and records them, which works because the Play overloads
    // call this before they change a system. Later uses copy the saved looks back by index. An
    // empty slot gets a placeholder, so both lists stay the same length.
    if (m_Defaults.size() != m_ListParticle.size()) {
        m_Defaults.clear();
        for (engine::ParticleSystem* system : m_ListParticle) {
            Defaults d;
            if (system)
                d = {system->startColor, system->textureSheet, system->startSize, system->startFrame};
            m_Defaults.push_back(d);
        }
        return;
    }
    for (std::size_t i = 0; i < m_ListParticle.size(); ++i) {
        engine::ParticleSystem* system = m_ListParticle[i];
        if (!system)
            continue;
        system->startColor = m_Defaults[i].startColor;
        system->textureSheet = m_Defaults[i].textureSheet;
        system->startSize = m_Defaults[i].startSize;
        system->startFrame = m_Defaults[i].startFrame;
    }
}

void ParticleManager::MoveTo(const engine::Vec3& pos, float z)
{
    GetTransform().SetPosition({pos.x, pos.y, pos.z + z});
}

void ParticleManager::Tint(engine::ParticleSystem& system, const engine::Color& color)
{
    // With the sheet left on, the system would go on showing sheet frames. The alpha stays the
    // system's own; the alpha of the given colour is ignored.
    system.textureSheet = false;
    system.startColor = {color.r, color.g, color.b, system.startColor.a};
}

void ParticleManager::Play(const engine::Vec3& pos, int tex_index, float z)
{
    Stop();
    ResetLook();
    MoveTo(pos, z);
    if (m_One_MatSystem)
        OneMatSystem(tex_index);
    Play();
    ParticleDestroy();
}

void ParticleManager::Play(const engine::Vec3& pos, const engine::Color& color, float z)
{
    Stop();
    ResetLook();
    MoveTo(pos, z);
    if (m_ListParticle.empty()) {
        Util::Debug::LogError("No EffectManager Setting : " + GetObject().Name());
        // Nothing to show, but the instance must not stay taken.
        ParticleDestroy();
        return;
    }
    for (engine::ParticleSystem* system : m_ListParticle)
        if (system)
            Tint(*system, color);
    Play();
    ParticleDestroy();
}

void ParticleManager::Play(const engine::Vec3& pos, const std::vector<engine::Color>* colors, float z)
{
    Stop();
    ResetLook();
    MoveTo(pos, z);
    if (!colors || colors->empty() || m_ListParticle.empty()) {
        if (m_ListParticle.empty())
            Util::Debug::LogError("No EffectManager Setting " + GetObject().Name());
        // Without colours or systems nothing plays, yet the instance still has to be handed back,
        // here with no delay.
        SetRestoreTime(0);
        return;
    }
    std::size_t next = 0;
    for (engine::ParticleSystem* system : m_ListParticle) {
        if (!system)
            continue;
        // Empty slots do not use up a colour. With 2 colours and 3 systems present, the systems
        // get colours 0, 1 and 0.
        Tint(*system, (*colors)[next]);
        next = (next + 1) % colors->size();
    }
    Play();
    ParticleDestroy();
}

void ParticleManager::Play()
{
    for (engine::ParticleSystem* system : m_ListParticle)
        if (system)
            system->Play();
}

void ParticleManager::Stop()
{
    for (engine::ParticleSystem* system : m_ListParticle)
        if (system)
            system->Stop();
}

void ParticleManager::Restore() { BaseRestore::Restore(); }

void ParticleManager::OneMatSystem(int tex_index)
{
    // A frame count below 1 would divide by zero below, and a bundle of 0 would give a last
    // position of -1.
    if (m_ListParticle.empty() || m_ImageTotalCnt < 1 || m_ImageBundleCnt <= 0) {
        Util::Debug::LogError("EffectManager Setting " + GetObject().Name());
        return;
    }
    // An index past the sheet shows its last bundle rather than a frame of nothing.
    const int lastFrame = m_ImageTotalCnt - 1;
    const int a = std::clamp(tex_index * m_ImageBundleCnt, 0, lastFrame);
    const float u = 1.0f / static_cast<float>(m_ImageTotalCnt);
    for (std::size_t i = 0; i < m_ListParticle.size(); ++i) {
        engine::ParticleSystem* system = m_ListParticle[i];
        if (!system)
            continue;
        if (m_ImageRandom) {
            // Frames are stored as fractions of the sheet. With 12 frames, first frame 6 and a
            // width of 3, the range is 0.5 to 0.75. If the width would run past the sheet, both
            // ends are the first frame, so the choice is fixed.
            const float low = u * static_cast<float>(a);
            const float high = a + m_ImageRandomCnt <= m_ImageTotalCnt ? u * static_cast<float>(a + m_ImageRandomCnt) : low;
            system->startFrame = {low, high};
            constant = low;
        } else {
            // Systems past the bundle keep its last frame, and no frame leaves the sheet.
            const int within = std::min(static_cast<int>(i), m_ImageBundleCnt - 1);
            // With 12 frames, a bundle of 2 and index 3, the first frame is 6: system 0 shows
            // frame 6, system 1 frame 7, and system 2 frame 7 again.
            const int frame = std::min(a + within, lastFrame);
            constant = u * static_cast<float>(frame);
            system->startFrame = {constant};
        }
    }
}

void ParticleManager::ParticleDestroy()
{
    DestroyItem = 0;
    for (engine::ParticleSystem* system : m_ListParticle) {
        if (!system)
            continue;
        // A particle born at the very end of the emission can still live for the longest lifetime.
        // Systems of 1.0 + 0.5 and 0.8 + 1.2 seconds give a return after 2.0. An empty list gives
        // 0.
        particletime = system->duration + system->startLifetime.max;
        DestroyItem = std::max(DestroyItem, particletime);
    }
    SetRestoreTime(DestroyItem);
}
