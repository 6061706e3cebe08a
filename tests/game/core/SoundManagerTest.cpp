/*
 * Drives the sound manager frame by frame and checks which clips start, how loud they are and when
 * they stop. The fixture installs a recording backend and an empty settings store before the
 * manager is first asked for, and tests then compare the manager's state with the calls recorded.
 * Effects are mostly started from a component inside a frame, because repeated starts are limited
 * per frame. Fades are sampled at the end of each 1/60 s frame and compared with the expected
 * curve. The final test uses the real mixer instead of the recorder.
 */
#include "game/core/SoundManager.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "game/core/Debug.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/SoundClips.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using engine::RecordingAudioBackend;
using Kind = RecordingAudioBackend::Kind;

// Runs a function inside a frame, where the game's own calls come from.
class FrameCall : public engine::Component {
public:
    // Called on each frame while set; an empty function makes the frame do nothing.
    std::function<void()> fn;

protected:
    void OnFrame() override
    {
        if (fn)
            fn();
    }
};

// Holds one engine, one recorder and one settings file per test. The manager is not created in
// SetUp, so a test can still write settings that it should find at its creation.
class SoundManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        engine::Resources::SetRoot(THREEMATCH_RES_DIR);
        auto backend = std::make_unique<RecordingAudioBackend>();
        // The raw pointer has to be taken before the move below, which hands ownership to the
        // backend slot. It is used only until TearDown clears that slot.
        recorder = backend.get();
        engine::AudioBackend::Set(std::move(backend));
        store = std::filesystem::path(THREEMATCH_TEST_OUT) / "sound_prefs";
        std::filesystem::create_directories(store.parent_path());
        // A file left by an earlier run would carry its switches into this test, so the store
        // starts out empty.
        std::filesystem::remove(store);
        SecurityPlayerPrefs::Init({"key pass", "value pass", "salt"}, store);
        // The game's own flags and the engine's level switches are both turned on, so that errors
        // and warnings reach the sink and Logged can find them.
        Util::Debug::bLogError = Util::Debug::bLogWarning = true;
        engine::Log::SetEnabled(engine::Log::Level::Error, true);
        engine::Log::SetEnabled(engine::Log::Level::Warning, true);
        engine::Log::SetSink([this](engine::Log::Level, const std::string& line) { lines.push_back(line); });
    }

    void TearDown() override
    {
        // The engine goes first, while the backend and the store its objects may use are still in
        // place. From here on call and manager point to destroyed objects. The sink captures this
        // fixture, so it must be cleared before the fixture ends.
        harness.reset();
        engine::Log::SetSink({});
        engine::Log::ResetSwitches();
        Util::Debug::bLogError = Util::Debug::bLogWarning = false;
        engine::AudioBackend::Set(nullptr);
        SecurityPlayerPrefs::Shutdown();
    }

    SoundManager& Manager()
    {
        // The first call creates the manager and later calls reuse the pointer. Anything the
        // manager should read from the store at creation has to be written before this.
        if (!manager)
            manager = &SoundManager::Instance();
        return *manager;
    }

    // Plays from inside the next frame.
    void InFrame(std::function<void()> fn)
    {
        // The function is cleared after the step, so it runs in this frame only and the locals it
        // captured by reference are not touched later.
        call->fn = std::move(fn);
        harness->Step();
        call->fn = nullptr;
    }

    std::vector<RecordingAudioBackend::Call> CallsOf(Kind kind, const std::string& clip) const
    {
        // The result is a copy of the matching calls so far. A test that plays the clip again has
        // to ask again to see the new voice.
        std::vector<RecordingAudioBackend::Call> out;
        for (const auto& c : recorder->Calls())
            if (c.kind == kind && c.clip == clip)
                out.push_back(c);
        return out;
    }

    // Volume of the latest voice of a clip.
    float VolumeOf(const std::string& clip) const
    {
        auto plays = CallsOf(Kind::Play, clip);
        // A clip that never started gives -1, which cannot be mistaken for a voice at volume 0.
        return plays.empty() ? -1.0f : recorder->VolumeOf(plays.back().voice);
    }

    bool Playing(const std::string& clip) const
    {
        auto plays = CallsOf(Kind::Play, clip);
        // Only the latest voice is looked at; an older voice of the same clip may still be
        // sounding when this is false.
        return !plays.empty() && recorder->IsPlaying(plays.back().voice);
    }

    // The whole line must match, not just a part of it.
    bool Logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

    std::unique_ptr<EngineHarness> harness = std::make_unique<EngineHarness>();
    // Its initialiser uses harness, so it has to stay declared after it: members are initialised
    // in the order of their declaration.
    FrameCall* call = &harness->Create("caller").AddComponent<FrameCall>();
    RecordingAudioBackend* recorder = nullptr;
    SoundManager* manager = nullptr;
    std::filesystem::path store;
    std::vector<std::string> lines;
};

TEST_F(SoundManagerTest, CreatedOnFirstUseWithAPoolOfThirtySources)
{
    SoundManager& sm = Manager();
    EXPECT_EQ(sm.GetObject().Name(), "SoundManager");
    EXPECT_EQ(&SoundManager::Instance(), &sm);
    ASSERT_EQ(sm.AudioSources().size(), 30u);
    // The sources are named AuidoSource0 to AuidoSource29, and their objects stay inactive until
    // they are used.
    for (size_t i = 0; i < 30; ++i) {
        EXPECT_EQ(sm.AudioSources()[i]->GetObject().Name(), "AuidoSource" + std::to_string(i));
        EXPECT_FALSE(sm.AudioSources()[i]->GetObject().ActiveSelf());
    }
    // With nothing in the store both switches read as on.
    EXPECT_TRUE(sm.isBGM());
    EXPECT_TRUE(sm.isEffect());
    EXPECT_FALSE(sm.isBGMPlaying());
}

TEST_F(SoundManagerTest, SwitchesComeFromTheStore)
{
    // Written before Manager() is first called, so the new manager finds both switches off.
    SecurityPlayerPrefs::SetInt("isBGM", 0);
    SecurityPlayerPrefs::SetInt("isEffect", 0);
    SoundManager& sm = Manager();
    EXPECT_FALSE(sm.isBGM());
    EXPECT_FALSE(sm.isEffect());
    sm.PlayEffect("coin");
    sm.PlayBGM("intro_bgm", true, false);
    harness->Step();
    EXPECT_TRUE(recorder->PlayedClips().empty());
    EXPECT_FALSE(sm.isBGMPlaying());
}

TEST_F(SoundManagerTest, OneStartPerClipPerFrame)
{
    SoundManager& sm = Manager();
    InFrame([&] {
        sm.PlayEffect("coin");
        sm.PlayEffect("coin");
        sm.PlayEffect("combo1");
    });
    // The second coin in the same frame is dropped, while combo1 is another clip and starts. The
    // next frame lifts the limit, which brings the coin to two starts.
    EXPECT_EQ(recorder->PlayedClips(), (std::vector<std::string>{"coin", "combo1"}));
    InFrame([&] { sm.PlayEffect("coin"); });
    EXPECT_EQ(CallsOf(Kind::Play, "coin").size(), 2u);
}

TEST_F(SoundManagerTest, OlderInstancesOfAClipAreTurnedDown)
{
    SoundManager& sm = Manager();
    InFrame([&] { sm.PlayEffect("ghost_sound"); });
    InFrame([&] { sm.PlayEffect("bomb"); });
    InFrame([&] { sm.PlayEffect("ghost_sound"); });
    InFrame([&] { sm.PlayEffect("ghost_sound"); });
    auto plays = CallsOf(Kind::Play, "ghost_sound");
    ASSERT_EQ(plays.size(), 3u);
    // Each newer start of the clip turns the older ones down by a factor of 0.7: two newer starts
    // give 0.7 * 0.7 = 0.49, one gives 0.7, and the newest stays at 1. The bomb is another clip
    // and keeps its volume.
    EXPECT_NEAR(recorder->VolumeOf(plays[0].voice), 0.49f, 1e-5);
    EXPECT_NEAR(recorder->VolumeOf(plays[1].voice), 0.7f, 1e-5);
    EXPECT_NEAR(recorder->VolumeOf(plays[2].voice), 1.0f, 1e-5);
    EXPECT_NEAR(VolumeOf("bomb"), 1.0f, 1e-5);
    // A given volume is the base the older ones are turned down from.
    InFrame([&] { sm.PlayEffect("ghost_sound", false, 0.5f); });
    plays = CallsOf(Kind::Play, "ghost_sound");
    EXPECT_NEAR(recorder->VolumeOf(plays[3].voice), 0.5f, 1e-5);
    // The new base counts here: 0.5 * 0.7 = 0.35. Scaling the older voice's own volume of 1 would
    // have given 0.7.
    EXPECT_NEAR(recorder->VolumeOf(plays[2].voice), 0.35f, 1e-5);
}

TEST_F(SoundManagerTest, ASourceReusedBeforeTheSweepIsNotTurnedDownAsItsOwnElder)
{
    SoundManager& sm = Manager();
    InFrame([&] { sm.PlayEffect("coin"); });
    engine::AudioSource* first = sm.AudioSources()[0];
    // Play again in the very frame the first start is over, before the sweep has seen it end.
    bool replayed = false;
    // Runs on every frame of the advance below, so replayed limits it to one extra start. It
    // captures locals and is cleared as soon as the advance is over.
    call->fn = [&] {
        if (!replayed && !first->IsPlaying()) {
            sm.PlayEffect("coin");
            replayed = true;
        }
    };
    harness->Advance(1.0f);
    call->fn = nullptr;
    ASSERT_TRUE(replayed);
    auto plays = CallsOf(Kind::Play, "coin");
    ASSERT_EQ(plays.size(), 2u);
    // If the reused source were still counted as an older coin, this voice would be turned down to
    // 0.7.
    EXPECT_NEAR(recorder->VolumeOf(plays[1].voice), 1.0f, 1e-5);
}

TEST_F(SoundManagerTest, ThePoolOfThirty)
{
    SoundManager& sm = Manager();
    const auto& names = SoundClips::Names();
    std::vector<std::string> effects;
    for (const auto& n : names)
        if (!SoundClips::IsMusic(n))
            effects.push_back(n);
    // Thirty effects fill the pool, one more is refused and another makes it grow. They must all
    // differ, since a clip can start only once per frame.
    ASSERT_GE(effects.size(), 32u);
    InFrame([&] {
        // Looping keeps all thirty sources busy into the next frame, so none is free when the pool
        // is asked to grow.
        for (size_t i = 0; i < 30; ++i)
            sm.PlayEffect(effects[i], true);
        sm.PlayEffect(effects[30]);
    });
    EXPECT_EQ(recorder->PlayedClips().size(), 30u);
    EXPECT_TRUE(Logged("AudioSource Max: " + effects[30]));
    EXPECT_EQ(sm.AudioSources().size(), 30u);

    // A loop is never dropped: the pool grows.
    InFrame([&] { sm.PlayEffect(effects[31], true); });
    ASSERT_EQ(sm.AudioSources().size(), 31u);
    EXPECT_EQ(sm.AudioSources().back()->GetObject().Name(), "MaxSoundOver");
    EXPECT_TRUE(Playing(effects[31]));
    EXPECT_EQ(sm.UsedAudioSources().size(), 31u);
}

TEST_F(SoundManagerTest, FinishedSourcesAreSweptAndReused)
{
    SoundManager& sm = Manager();
    InFrame([&] {
        sm.PlayEffect("coin");
        sm.PlayEffect("drop");
    });
    EXPECT_EQ(sm.UsedAudioSources().size(), 2u);
    EXPECT_TRUE(sm.AudioSources()[1]->GetObject().ActiveSelf());
    // Half a second is longer than either clip, so both voices end and the sweep switches their
    // objects off.
    harness->Advance(0.5f);
    EXPECT_TRUE(sm.UsedAudioSources().empty());
    EXPECT_FALSE(sm.AudioSources()[0]->GetObject().ActiveSelf());
    EXPECT_FALSE(sm.AudioSources()[1]->GetObject().ActiveSelf());
    InFrame([&] { sm.PlayEffect("bomb"); });
    // The search for a free source begins again at the front of the pool, so the bomb gets source
    // 0 and not source 2.
    EXPECT_EQ(sm.UsedAudioSources(), (std::vector<engine::AudioSource*>{sm.AudioSources()[0]}));
}

TEST_F(SoundManagerTest, StopEffectStopsOnlyASourceStillPlayingThatClip)
{
    SoundManager& sm = Manager();
    InFrame([&] { sm.PlayEffect("box_open", true); });
    // A loop must outlast the sweep of several frames and stay known to the manager, or the stop
    // by name below would not find it.
    harness->Step(3);
    EXPECT_TRUE(Playing("box_open"));
    sm.StopEffect("box_open");
    EXPECT_FALSE(Playing("box_open"));

    // The coin's source is handed to the bomb once the coin is over.
    InFrame([&] { sm.PlayEffect("coin"); });
    harness->Advance(0.6f);
    // The bomb loops, so if it were silent after the stop below, it could not simply have run out.
    InFrame([&] { sm.PlayEffect("bomb", true); });
    ASSERT_EQ(CallsOf(Kind::Play, "bomb").size(), 1u);
    sm.StopEffect("coin");
    EXPECT_TRUE(Playing("bomb"));
}

TEST_F(SoundManagerTest, UnknownNamesAreLoggedAndPlayNothing)
{
    SoundManager& sm = Manager();
    InFrame([&] {
        sm.PlayEffect("no such");
        sm.StopEffect("no such");
        sm.PlayBGM("no such", true, false);
    });
    // The clip name follows the message text directly, with no space between them.
    EXPECT_TRUE(Logged("PlayEffect not clipno such"));
    EXPECT_TRUE(Logged("StopEffect not clipno such"));
    EXPECT_TRUE(Logged("PlayBGM not clipno such"));
    EXPECT_TRUE(recorder->PlayedClips().empty());
    EXPECT_FALSE(sm.isBGMPlaying());
}

TEST_F(SoundManagerTest, MusicWithoutFade)
{
    SoundManager& sm = Manager();
    InFrame([&] { sm.PlayBGM("intro_bgm", true, false); });
    EXPECT_TRUE(Playing("intro_bgm"));
    EXPECT_TRUE(sm.isBGMPlaying());
    EXPECT_TRUE(CallsOf(Kind::Play, "intro_bgm")[0].loop);
    harness->Step();
    sm.PlayBGM("intro_bgm", true, false); // already current: nothing
    EXPECT_EQ(CallsOf(Kind::Play, "intro_bgm").size(), 1u);
    InFrame([&] { sm.PlayBGM("play_bgm1", true, false, 0.6f); });
    // Without a fade the old track is stopped within the same call that starts the new one, so the
    // two do not overlap.
    EXPECT_FALSE(Playing("intro_bgm"));
    EXPECT_TRUE(Playing("play_bgm1"));
    EXPECT_NEAR(VolumeOf("play_bgm1"), 0.6f, 1e-5);
    sm.StopBGM(false);
    EXPECT_FALSE(Playing("play_bgm1"));
    EXPECT_FALSE(sm.isBGMPlaying());
    EXPECT_EQ(sm.CurrentBGM(), nullptr);

    // Switched off, music neither starts nor changes the playing flag.
    sm.PlayBGM("intro_bgm", true, false);
    sm.isBGM(false);
    harness->Step();
    sm.PlayBGM("clear_bgm", true, false);
    EXPECT_EQ(CallsOf(Kind::Play, "clear_bgm").size(), 0u);
    // The flag still holds what the accepted intro call set, so it shows the last accepted request
    // and not the state of the switch.
    EXPECT_TRUE(sm.isBGMPlaying());
}

// The tweens' default easing, which the fades keep.
float OutQuad(float x)
{
    // Rises quickly and then slows: 0 stays 0, 0.5 gives 1 - 0.25 = 0.75, and 1 stays 1.
    return 1.0f - (1.0f - x) * (1.0f - x);
}

// Times in seconds since the call, read at the end of each frame.
struct Sample {
    double at;
    // Reads -1 until the clip has started for the first time, as VolumeOf reports it.
    float volume;
    bool playing;
};

TEST_F(SoundManagerTest, FadeInFromSilence)
{
    SoundManager& sm = Manager();
    harness->Step();
    sm.PlayBGM("intro_bgm", true, true);
    EXPECT_TRUE(sm.isFading());
    // The call only sets up the fade; the voice itself starts in a later frame.
    EXPECT_FALSE(Playing("intro_bgm"));
    std::vector<Sample> samples;
    for (int frame = 1; frame <= 40; ++frame) {
        harness->Step();
        samples.push_back({frame / 60.0, VolumeOf("intro_bgm"), Playing("intro_bgm")});
    }
    // Started at 0.01 s at volume 0, raised from 0.02 s over 0.5 s.
    EXPECT_TRUE(samples[0].playing);
    // Index i is the end of frame i + 1, so samples[0] is 1/60 s, before the raise has begun.
    EXPECT_LT(samples[0].volume, 0.01f);
    // The raise is 0.23 / 0.5 = 0.46 of the way, which the easing turns into 1 - 0.54 * 0.54,
    // about 0.708.
    EXPECT_NEAR(samples[14].volume, OutQuad((0.25f - 0.02f) / 0.5f), 0.01f); // at 0.25 s
    // The raise ends at 0.02 + 0.5 = 0.52 s, between this frame and the next, so full volume shows
    // one sample later.
    EXPECT_LT(samples[30].volume, 1.0f); // 0.5167 s
    EXPECT_FLOAT_EQ(samples[31].volume, 1.0f); // 0.5333 s
    for (size_t i = 1; i < samples.size(); ++i)
        EXPECT_GE(samples[i].volume, samples[i - 1].volume);
    EXPECT_FALSE(sm.isFading());
    EXPECT_TRUE(sm.isBGMPlaying());
}

TEST_F(SoundManagerTest, CrossFadeBetweenTracks)
{
    SoundManager& sm = Manager();
    InFrame([&] { sm.PlayBGM("intro_bgm", true, false); });
    sm.PlayBGM("play_bgm2", true, true, 0.8f);
    std::vector<Sample> outgoing, incoming;
    for (int frame = 1; frame <= 70; ++frame) {
        harness->Step();
        outgoing.push_back({frame / 60.0, VolumeOf("intro_bgm"), Playing("intro_bgm")});
        incoming.push_back({frame / 60.0, VolumeOf("play_bgm2"), Playing("play_bgm2")});
    }
    // Half the time gives 0.75 on the curve, so the outgoing track is already down to about 0.25.
    EXPECT_NEAR(outgoing[14].volume, 1.0f - OutQuad(0.5f), 0.01f); // halfway through at 0.25 s
    EXPECT_TRUE(outgoing[28].playing); // 0.483 s
    EXPECT_FALSE(outgoing[30].playing); // stopped at 0.5 s
    EXPECT_FALSE(incoming[29].playing);
    EXPECT_TRUE(incoming[30].playing); // started at 0.51 s
    // The raise again begins 0.01 s after the start, at 0.52 s, and takes 0.5 s. It ends at 1.02
    // s, between these two frames, at the requested 0.8 and not at 1.
    EXPECT_LT(incoming[60].volume, 0.8f); // 1.0167 s
    EXPECT_FLOAT_EQ(incoming[61].volume, 0.8f); // 1.0333 s
    EXPECT_EQ(sm.CurrentBGM()->m_clip->Name(), "play_bgm2");
    EXPECT_FALSE(sm.isFading());
}

TEST_F(SoundManagerTest, ANewCallEndsARunningFadeFirst)
{
    SoundManager& sm = Manager();
    // A fade-out still running must not stop the track that follows it.
    InFrame([&] { sm.PlayBGM("intro_bgm", true, false); });
    sm.StopBGM(true, 1.0f);
    harness->Advance(0.2f);
    EXPECT_TRUE(Playing("intro_bgm"));
    sm.PlayBGM("play_bgm1", true, true);
    // The old track stops during the call itself, with no frame in between, although its fade had
    // 0.8 s left.
    EXPECT_FALSE(Playing("intro_bgm"));
    // Runs well past the moment the old fade would have ended, so a stop left over from it would
    // show up here.
    harness->Advance(2.0f);
    EXPECT_TRUE(Playing("play_bgm1"));
    EXPECT_FLOAT_EQ(VolumeOf("play_bgm1"), 1.0f);
    EXPECT_EQ(sm.CurrentBGM()->m_clip->Name(), "play_bgm1");

    // A stop before a faded-in track has started keeps it from starting.
    sm.StopBGM(false);
    harness->Step();
    sm.PlayBGM("clear_bgm", true, true);
    // No frame has run since the fade-in was requested, so its start is still pending and has to
    // be cancelled along with the fade.
    sm.StopBGM(false);
    harness->Advance(1.0f);
    EXPECT_FALSE(Playing("clear_bgm"));
    EXPECT_FALSE(sm.isBGMPlaying());

    // A second fade-in finishes the first one at once and cross-fades from it.
    sm.PlayBGM("intro_bgm", true, true);
    harness->Advance(0.2f);
    sm.PlayBGM("play_bgm2", true, true);
    // The first fade was only partly through its raise, so finishing it jumps the track to full
    // volume, from where the cross-fade takes it down.
    EXPECT_FLOAT_EQ(VolumeOf("intro_bgm"), 1.0f);
    harness->Advance(1.5f);
    EXPECT_FALSE(Playing("intro_bgm"));
    EXPECT_TRUE(Playing("play_bgm2"));
    EXPECT_FLOAT_EQ(VolumeOf("play_bgm2"), 1.0f);

    // Asking back for the track that is fading out: the latest call wins.
    sm.PlayBGM("play_bgm1", true, true);
    harness->Advance(0.2f);
    // At 0.2 s play_bgm2 is still on its way out and play_bgm1 has not started, since a cross-fade
    // begins the new track only after 0.51 s.
    sm.PlayBGM("play_bgm2", true, true);
    harness->Advance(2.0f);
    EXPECT_TRUE(Playing("play_bgm2"));
    EXPECT_FALSE(Playing("play_bgm1"));
    EXPECT_EQ(sm.CurrentBGM()->m_clip->Name(), "play_bgm2");

    // Asking again for the track a fade is bringing in changes nothing.
    sm.StopBGM(false);
    sm.PlayBGM("clear_bgm", true, true);
    harness->Advance(0.2f);
    sm.PlayBGM("clear_bgm", true, true);
    harness->Advance(1.0f);
    // The count covers the whole test: the earlier request for this clip was stopped before it
    // started, so a second start here could only come from the repeated call.
    EXPECT_EQ(CallsOf(Kind::Play, "clear_bgm").size(), 1u);
    EXPECT_FLOAT_EQ(VolumeOf("clear_bgm"), 1.0f);
}

TEST(SoundClipsOnDevice, EveryClipLoadsAndPlaysThroughTheMixer)
{
    engine::Resources::SetRoot(THREEMATCH_RES_DIR);
    auto mixer = engine::MixerAudioBackend::Open();
    // Without a device there is nothing to load into, so the test ends here instead of using an
    // empty pointer.
    ASSERT_TRUE(mixer) << "no audio device, even the dummy one";
    engine::AudioBackend::Set(std::move(mixer));
    for (const std::string& name : SoundClips::Names()) {
        engine::AudioClip* clip = engine::AudioClip::Get(name);
        // Stops at the first name that gives no clip, because its length is read next.
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->Length(), 0.02f) << name;
    }
    auto& backend = engine::AudioBackend::Current();
    auto voice = backend.Play(engine::AudioClip::Get("coin")->Id(), false, 1.0f, 1.0f);
    // Asked right after the start, before the short, unlooped coin can run out.
    EXPECT_TRUE(backend.IsPlaying(voice));
    backend.Stop(voice);
    // The backend is shared by the whole process, so the mixer is removed again before other tests
    // run.
    engine::AudioBackend::Set(nullptr);
}

} // namespace
