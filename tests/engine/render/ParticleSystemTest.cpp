/*
 * Runs one particle system through playing, emission, motion, drawing and restarting, and checks
 * it by its particle count and by the pixels it leaves on a small screen. GoogleTest builds the
 * fixture afresh for each test, so fields set in one test do not reach the next. A test sets the
 * fields, calls Play, then lets time pass through the harness or through Simulate before it looks.
 * Where particles of an earlier round may still live, Clear comes before the next Play so that
 * they are not counted.
 */
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/FrameCapture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr FrameCapture::Rgba kBlack{0, 0, 0, 255};

// Leaves alpha out, since the empty background is opaque black and has alpha 255 too.
bool Lit(FrameCapture::Rgba p) { return p.r > 0 || p.g > 0 || p.b > 0; }

// 200 x 400 screen, 40 pixels per world unit.
class Particles : public ::testing::Test {
protected:
    Particles() : harness(200, 400), capture(harness)
    {
        // 5 units above and below the centre make a view 10 units tall: 400 / 10 = 40 pixels a
        // unit, and the 200 pixels across show x from -2.5 to 2.5.
        camera = &harness.AddCamera("Camera", 0, 5.0f);
        capture.AddAtlas("fx", {{"white", FrameCapture::SolidSvg("#ffffff")},
                                {"sheet", FrameCapture::SplitSvg("#ff0000", "#00ff00")}});
        Object& o = harness.Create("Burst");
        system = &o.AddComponent<ParticleSystem>();
        // A fixed seed repeats the same random values on each run, so pixel counts can be held to
        // fixed bounds.
        system->Seed(7);
        system->SetSprite("fx", "white");
    }

    // Must stay declared before capture, which is built from it: members are initialised in this
    // order and destroyed in reverse.
    EngineHarness harness;
    FrameCapture capture;
    Camera* camera = nullptr;
    ParticleSystem* system = nullptr;
};

} // namespace

TEST_F(Particles, BurstProducesPixelsAndDiesOutAfterItsLifetime)
{
    // A burst is a time and a count: 30 particles at time 0, which Play emits at once, before any
    // step.
    system->bursts = {{0, 30}};
    system->startLifetime = {0.5f};
    system->startSpeed = {1.0f, 2.0f};
    system->startSize = {0.2f};
    system->duration = 0.2f;
    harness.Step();
    EXPECT_EQ(capture.Count(Lit), 0);

    system->Play();
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 30);
    harness.Step();
    EXPECT_GT(capture.Count(Lit), 100);
    capture.Save("burst.png");

    harness.Advance(0.3f);
    EXPECT_FALSE(system->IsPlaying()); // one cycle of 0.2 s, not looping
    EXPECT_TRUE(system->IsAlive());
    // More than 0.6 s have now passed since Play, beyond the 0.5 s each particle lives.
    harness.Advance(0.3f);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_EQ(capture.Count(Lit), 0);
}

TEST_F(Particles, RateBurstsAndLoopsEmitTheExpectedCounts)
{
    struct Case {
        const char* name;
        float rate;
        std::vector<ParticleSystem::Burst> bursts;
        bool looping;
        float duration, run;
        int expected;
    };
    // Looping: cycles begin at 0, 0.5 and 1.0 s within the 1.2 s run, so 3 x 4 = 12. Stopped
    // cycle: 100 a second for 0.5 s gives 50, though the run goes on to 1 s.
    const Case cases[] = {
        {"rate only", 50, {}, false, 2.0f, 1.0f, 50},
        {"timed bursts", 0, {{0, 5}, {0.5f, 7}}, false, 1.0f, 0.75f, 12},
        {"burst not reached yet", 0, {{0.5f, 7}}, false, 1.0f, 0.25f, 0},
        {"looping repeats bursts", 0, {{0, 4}}, true, 0.5f, 1.2f, 12},
        {"a stopped cycle emits no more", 100, {}, false, 0.5f, 1.0f, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        system->Clear();
        system->rateOverTime = c.rate;
        system->bursts = c.bursts;
        system->looping = c.looping;
        system->duration = c.duration;
        // Longer than the longest run, so no particle dies and the living count equals the number
        // emitted.
        system->startLifetime = {10.0f};
        system->Play();
        // Adding 0.5 rounds to the nearest whole step (0.75 s is 45 steps); plain truncation could
        // lose one to float error.
        for (int i = 0; i < static_cast<int>(c.run * 60 + 0.5f); ++i)
            system->Simulate(1.0f / 60.0f);
        EXPECT_NEAR(system->ParticleCount(), c.expected, 1);
    }
}

TEST_F(Particles, GravityPullsParticlesDownAndLifetimeShrinksThem)
{
    system->bursts = {{0, 20}};
    system->startSpeed = {0.0f};
    system->startLifetime = {1.0f};
    // The fall after 0.5 s is 0.5 x 8 x 0.5 x 0.5 = 1 unit, or 40 pixels. A particle is only 10
    // pixels wide, so the starting point is bare by then.
    system->gravity = {0, -8.0f};
    system->startSize = {0.25f};
    system->Play();
    harness.Step();
    int litAtStart = capture.Count(Lit);
    harness.Advance(0.5f);
    // After half a second under 8 units/s^2 the particles sit a unit lower.
    EXPECT_EQ(capture.Pixel(camera->WorldToScreen({0, 0, 0})), kBlack);
    EXPECT_NE(capture.Pixel(camera->WorldToScreen({0, -1.0f, 0})), kBlack);

    system->Clear();
    system->gravity = {};
    // Gravity is off again, so only the size changes: three quarters through a one-second life the
    // particles must light less than half of what they did at full size.
    system->endSizeScale = 0.0f;
    system->Play();
    harness.Step();
    harness.Advance(0.75f);
    EXPECT_LT(capture.Count(Lit), litAtStart / 2);
}

TEST_F(Particles, EmissionShapeIsScaledAndSheetFramesPickTheirTile)
{
    system->SetSprite("fx", "sheet");
    system->textureSheet = true;
    system->tilesX = 2;
    system->startSpeed = {0.0f};
    system->startSize = {0.5f};
    system->bursts = {{0, 1}};
    struct Case {
        float frame;
        FrameCapture::Rgba colour;
    };
    // The frame is a fraction of the sheet: with two tiles 0.5 x 2 = 1 picks the second, and 0.99
    // x 2 = 1.98 still does, being cut down to 1.
    for (Case c : {Case{0.0f, {255, 0, 0, 255}}, Case{0.5f, {0, 255, 0, 255}}, Case{0.99f, {0, 255, 0, 255}}}) {
        system->Clear();
        system->startFrame = {c.frame};
        system->Play();
        harness.Step();
        EXPECT_EQ(capture.Pixel(camera->WorldToScreen({0, 0, 0})), c.colour) << "frame " << c.frame;
    }

    // A box of 1 x 1 scaled by 4 along x spreads particles over four units.
    system->SetSprite("fx", "white");
    system->textureSheet = false;
    system->shape = ParticleSystem::Shape::Box;
    system->shapeScale = {4, 0.01f, 1};
    system->startSize = {0.05f};
    system->bursts = {{0, 200}};
    system->Clear();
    system->Play();
    harness.Step();
    // Counts lit pixels on one row within 10 pixels, a quarter unit, either side of x. The box is
    // nearly flat, so its particles lie on that row.
    auto litNear = [&](float x) {
        Vec2 p = camera->WorldToScreen({x, 0, 0});
        int n = 0;
        for (int dx = -10; dx <= 10; ++dx)
            n += Lit(capture.Pixel(int(p.x) + dx, int(p.y))) ? 1 : 0;
        return n;
    };
    EXPECT_GT(litNear(-1.6f), 0);
    EXPECT_GT(litNear(1.6f), 0);
    // The window starts at 2.6 - 0.25 = 2.35, beyond the box's end at 2 plus half a particle,
    // 0.025.
    EXPECT_EQ(litNear(2.6f), 0);
}

TEST_F(Particles, DeactivationClearsAndPlayOnAwakeRestarts)
{
    system->bursts = {{0, 10}};
    // Long enough that the count of 0 below can come only from the deactivation, not from age.
    system->startLifetime = {5.0f};
    system->Play();
    EXPECT_EQ(system->ParticleCount(), 10);
    system->GetObject().SetActive(false);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
    // Set while the object is inactive, so that the activation itself starts the system and emits
    // the burst at time 0.
    system->playOnAwake = true;
    system->GetObject().SetActive(true);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 10);
}

TEST_F(Particles, ASystemThatDiedOutLivesAgainWhenPlayed)
{
    // A spent system leaves the frame pass; playing it again must bring it back, or its
    // particles would never age.
    system->bursts = {{0, 30}};
    system->startLifetime = {0.5f};
    system->duration = 0.2f;
    system->Play();
    harness.Advance(0.7f);
    ASSERT_FALSE(system->IsAlive());
    // Idle frames after the death, so that Play meets a system already at rest.
    harness.Step(3);
    system->Play();
    EXPECT_EQ(system->ParticleCount(), 30);
    harness.Step();
    EXPECT_GT(capture.Count(Lit), 0);
    // Dying a second time shows that the replayed particles do age.
    harness.Advance(0.7f);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_EQ(capture.Count(Lit), 0);
}

TEST_F(Particles, UndrawnFramesEndWhereDrawnOnesDo)
{
    // Where particles are is worked out when they are drawn: frames no one draws, a gravity
    // changed meanwhile and more frames than are kept must end in the same picture.
    system->bursts = {{0, 40}};
    system->startLifetime = {5.0f};
    system->startSpeed = {0.5f, 2.0f};
    system->rotationSpeed = {-90.0f, 90.0f};
    system->startSize = {0.3f};
    system->duration = 3.0f;
    system->rateOverTime = 10;
    // Both runs must start alike: the seed is set again to repeat the random values, and gravity
    // is put back because the previous run ended with another.
    auto play = [&] {
        system->Clear();
        system->Seed(11);
        system->gravity = {0, -0.5f};
        system->Play();
        harness.Step(100);
        system->gravity = {0.6f, 0.2f};
        harness.Step(60);
    };
    auto pixels = [&] {
        std::vector<FrameCapture::Rgba> all;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 200; ++x)
                all.push_back(capture.Pixel(x, y));
        return all;
    };
    play();
    const auto drawn = pixels();
    // Guards the comparison below, which two empty pictures would also pass.
    EXPECT_GT(capture.Count(Lit), 200);
    // With an empty hook the steps of the second run draw nothing, so the single Draw after it has
    // to account for all 160 frames at once.
    harness.Backend().SetDrawHook([] {});
    play();
    capture.Draw();
    EXPECT_TRUE(pixels() == drawn);
}
