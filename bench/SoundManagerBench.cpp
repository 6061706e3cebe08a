/*
 * Times engine frames in which a component starts a burst of sound effects through the sound
 * manager, on a headless engine with the silent audio backend. The benchmark argument is the
 * number of effects started a frame. Resources, audio and preferences are set up before the engine
 * exists, and preferences and audio are taken down after it is gone.
 */
#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/SoundClips.h"
#include "game/core/SoundManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// A busy frame of a stage: several effects started, the sources swept at its end.
class EffectBurst : public engine::Component {
public:
    int perFrame = 8;

protected:
    void OnCreate() override
    {
        for (const std::string& name : SoundClips::Names())
            if (!SoundClips::IsMusic(name))
                effects.push_back(name);
    }

    void OnFrame() override
    {
        // The index runs on across frames, so bursts walk through the whole list: at 8 a frame,
        // the second frame starts at index 8, wrapped by the list size. The list must hold at
        // least one name for the modulo.
        for (int i = 0; i < perFrame; ++i)
            SoundManager::Instance().PlayEffect(effects[next++ % effects.size()]);
    }

private:
    std::vector<std::string> effects;
    size_t next = 0;
};

void BM_SoundManagerFrame(benchmark::State& state)
{
    engine::Resources::SetRoot(THREEMATCH_RES_DIR);
    engine::AudioBackend::Set(std::make_unique<engine::NullAudioBackend>());
    auto store = std::filesystem::temp_directory_path() / "threematch_sound_bench_prefs";
    SecurityPlayerPrefs::Init({"bench key", "bench value", "bench salt"}, store);
    {
        // Declared before the engine, which is given its address, so it is destroyed after it.
        engine::HeadlessBackend backend;
        engine::Engine engine;
        engine.SetBackend(&backend);
        engine.CurrentScene().CreateObject("burst").AddComponent<EffectBurst>().perFrame = int(state.range(0));
        // One untimed frame first, to keep first-frame work out of the figure.
        engine.RunFrame();
        for (auto _ : state)
            engine.RunFrame();
        // An item is one effect, so 100 iterations at 30 count as 3000.
        state.SetItemsProcessed(state.iterations() * state.range(0));
    }
    SecurityPlayerPrefs::Shutdown();
    std::filesystem::remove(store);
    engine::AudioBackend::Set(nullptr);
}

} // namespace

BENCHMARK(BM_SoundManagerFrame)->Arg(8)->Arg(30)->Unit(benchmark::kMicrosecond);
