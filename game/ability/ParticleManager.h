#pragma once

#include "game/core/BaseRestore.h"

#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"

#include <string>
#include <vector>

namespace engine {
class TemplateFields;
}

// A pooled particle effect: its systems play at a spot, showing one frame of a texture
// sheet chosen by index or tinted, and it returns to the pool once the longest has ended.
class ParticleManager : public BaseRestore {
public:
    // The template's systems in order; an entry may be empty.
    std::vector<engine::ParticleSystem*> m_ListParticle;
    // The systems show frames of one sheet, chosen by an index.
    bool m_One_MatSystem = true;
    // Frames in the sheet, and frames that belong to one index.
    int m_ImageTotalCnt = 0;
    int m_ImageBundleCnt = 0;
    // Pick a random frame in a range of this width instead of a fixed one.
    bool m_ImageRandom = false;
    int m_ImageRandomCnt = 0;
    // Seconds until the effect goes back to the pool.
    float DestroyItem = 0;
    // Lifetime of the last system measured.
    float particletime = 0;
    // The last frame value set.
    float constant = 0;

    void Load(const engine::TemplateFields& fields) override;

    // Plays at pos + (0, 0, z) showing the frames of a sheet index.
    void Play(const engine::Vec3& pos, int tex_index, float z);
    // Plays at pos + (0, 0, z), every system tinted with one colour.
    void Play(const engine::Vec3& pos, const engine::Color& color, float z);
    // Plays at pos + (0, 0, z), the systems taking the colours in turn.
    void Play(const engine::Vec3& pos, const std::vector<engine::Color>* colors, float z);
    // Plays or stops every system present.
    void Play();
    void Stop();
    // Goes back to the pool now.
    void Restore();

    // Chooses the sheet frame of every system for an index.
    void OneMatSystem(int tex_index);
    // Schedules the return after the longest system has run out.
    void ParticleDestroy();

    // Particle systems named by a list of paths from the template root.
    static std::vector<engine::ParticleSystem*> SystemsAt(const engine::TemplateFields& fields, const std::string& key);

private:
    // What a play may change, as the template made it.
    struct Defaults {
        engine::Color startColor;
        bool textureSheet = false;
        engine::ParticleSystem::Range startSize;
        engine::ParticleSystem::Range startFrame;
    };

    // Puts every system back to its template look, so no use inherits the last one's.
    void ResetLook();
    void MoveTo(const engine::Vec3& pos, float z);
    static void Tint(engine::ParticleSystem& system, const engine::Color& color);

    std::vector<Defaults> m_Defaults;
};
