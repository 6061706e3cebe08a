/*
 * Tests the effects that run between or over pieces: the lightning line, the flying ghost and the
 * sign flash. Each test builds plain sprite pieces under the field, takes an effect from the
 * manager, starts it and then advances the clock to just before and just after each expected
 * moment. The pool marks the end of a life: an effect counts as handed out while it runs and must
 * be back in the pool afterwards. Because instances are reused, some tests also check that nothing
 * from one run is carried into the next or left on a piece.
 */
#include "tests/game/ability/EffectFixture.h"

#include "game/ability/GhostEffect.h"
#include "game/ability/RainbowConvertEffect.h"
#include "game/ability/SignEffect.h"

#include "engine/core/Time.h"
#include "engine/render/Atlas.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

using engine::Vec3;

namespace {

class TravellingEffect : public EffectFixture {
protected:
    // The position is local to the field, so checks on world positions read the transform or add
    // the field's own position. The sprite renderer is what the sign tests hand to SignEffect.
    engine::Object& Piece(const char* name, const Vec3& at)
    {
        engine::Object& piece = harness.Create(name, field);
        piece.GetTransform().SetLocalPosition(at);
        piece.AddComponent<engine::SpriteRenderer>().SetSprite("effect", "fx_bit_02");
        return piece;
    }
};

} // namespace

// A 0.4 s line: drawn at once, redrawn about every 0.05 s, its completion once at about
// 0.4 s with the line hidden, and back in the pool at 0.7 s.
TEST_F(TravellingEffect, LightningLineRunsItsTimeThenReturns)
{
    engine::Object& from = Piece("From", {0, 0, 0});
    engine::Object& to = Piece("To", {1.44f, 0.72f, 0});
    RainbowConvertEffect* line = effects->GetRainbowConvertEffect();
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->LineStrip && line->WorldModule);
    int completions = 0;
    float completedAt = -1;
    // Read before SetInfo, so completedAt measures from the moment the line starts.
    const float start = engine::Time::Now();
    line->SetInfo(&from, &to, 0.4f, ItemType::Rainbow, ColorType::BLUE, nullptr, [&] {
        ++completions;
        completedAt = engine::Time::Now() - start;
    });
    // The points are the start, a middle one that moves with each redraw, and the end.
    ASSERT_EQ(line->LineStrip->Points().size(), 3u);
    EXPECT_NEAR(line->LineStrip->Points()[0].x, from.GetTransform().Position().x, 1e-4);
    EXPECT_NEAR(line->LineStrip->Points()[2].y, to.GetTransform().Position().y, 1e-4);
    // The line ends 1 in front of the target and the impact sits 0.5 in front, so the line is
    // nearer the viewer than the impact.
    EXPECT_NEAR(line->LineStrip->Points()[2].z, to.GetTransform().Position().z - 1, 1e-4);
    const Vec3 impact = line->WorldModule->GetTransform().Position();
    EXPECT_NEAR(impact.x, to.GetTransform().Position().x, 1e-4);
    EXPECT_NEAR(impact.z, to.GetTransform().Position().z - 0.5f, 1e-4);
    EXPECT_NEAR(line->WorldModule->startFrame.min, 3.0f / 6.0f, 1e-5) << "blue is the fourth frame";

    int redraws = 0;
    Vec3 mid = line->LineStrip->Points()[1];
    while (engine::Time::Now() - start < 0.38f) {
        harness.Step();
        // The size is checked first because the points are cleared when the line completes, and
        // reading index 1 would then be out of range.
        if (line->LineStrip->Points().size() == 3 && !(line->LineStrip->Points()[1] == mid)) {
            ++redraws;
            mid = line->LineStrip->Points()[1];
        }
    }
    // One redraw per 0.05 s gives about 7 in 0.38 s; the bounds leave room for times rounded to
    // whole steps.
    EXPECT_GE(redraws, 4);
    EXPECT_LE(redraws, 9);
    EXPECT_EQ(completions, 0);
    // Moves from about 0.38 s to 0.48 s, past the completion at 0.4 s. The next two advances reach
    // 0.63 s and 0.73 s, on either side of the return at 0.7 s.
    harness.Advance(0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt, 0.4f, 0.04f);
    EXPECT_TRUE(line->LineStrip->Points().empty());
    harness.Advance(0.15f);
    EXPECT_TRUE(HandedOut(line->GetObject()));
    harness.Advance(0.1f);
    EXPECT_TRUE(InPool(line->GetObject()));
    EXPECT_EQ(completions, 1);
}

// The impact frame follows the colour; a random colour leaves it to chance; a reuse after a
// short run starts from the template's vibration time again.
TEST_F(TravellingEffect, LightningImpactFrameByColour)
{
    engine::Object& from = Piece("From", {0, 0, 0});
    engine::Object& to = Piece("To", {0.72f, 0, 0});
    struct Case {
        ColorType color;
        float low, high;
    };
    // Equal bounds pin one of six frames, so red is 0 and orange 5/6; the random colour keeps the
    // full range from 0 to 1.
    const Case cases[] = {{ColorType::RED, 0, 0}, {ColorType::ORANGE, 5.0f / 6, 5.0f / 6}, {ColorType::Rnd, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.color));
        RainbowConvertEffect* line = effects->GetRainbowConvertEffect();
        line->SetInfo(&from, &to, 0.4f, ItemType::Rainbow, c.color, nullptr, {});
        EXPECT_NEAR(line->WorldModule->startFrame.min, c.low, 1e-5);
        EXPECT_NEAR(line->WorldModule->startFrame.max, c.high, 1e-5);
        EXPECT_FLOAT_EQ(line->VibrationTime, 0.4f);
        // Longer than the 0.7 s life of a 0.4 s line, so each case ends with its instance back in
        // the pool.
        harness.Advance(0.8f);
        ASSERT_TRUE(InPool(line->GetObject()));
    }
    RainbowConvertEffect* again = effects->GetRainbowConvertEffect();
    again->SetInfo(&from, &to, 1.5f, ItemType::Rainbow, ColorType::RED, nullptr, {});
    // The runs above left 0.4 here. A 1.5 s run must show 0.9 again, which fails if the shortened
    // value is kept on reuse.
    EXPECT_FLOAT_EQ(again->VibrationTime, 0.9f);
}

// Vibrated objects shake while the line runs and are put back; an untouched target that
// moved on meanwhile stays where it went.
TEST_F(TravellingEffect, LightningVibrationPutsBackOnlyWhatItShook)
{
    engine::Object& from = Piece("From", {0, 0, 0});
    engine::Object& to = Piece("To", {0.72f, 0, 0});
    // Only the end object is asked to shake, so the start object must be left alone throughout.
    const std::vector<RainbowConvertEffect::EffectOptions> options{RainbowConvertEffect::EffectOptions::Vibration_End};
    RainbowConvertEffect* line = effects->GetRainbowConvertEffect();
    line->SetInfo(&from, &to, 1.5f, ItemType::Rainbow, ColorType::RED, &options, {});
    from.GetTransform().SetLocalPosition({3, 3, 0}); // the rainbow piece moves on
    // The checks at 0.85 s and 1.15 s stand on either side of the 0.9 s vibration time that a 1.5
    // s line has.
    harness.Advance(0.85f);
    EXPECT_FALSE(line->vibration_End);
    harness.Advance(0.3f);
    EXPECT_TRUE(line->vibration_End);
    EXPECT_GT(to.GetTransform().LocalScale().x, 1.0f);
    // Now at 1.55 s, just past the line's end: the target must be back at its place and at scale
    // 1.
    harness.Advance(0.4f);
    EXPECT_NEAR(to.GetTransform().Position().x, 0.72f + field->GetTransform().Position().x, 1e-4);
    EXPECT_EQ(to.GetTransform().LocalScale(), (Vec3{1, 1, 1}));
    // Putting the start object back as well would return it to (0, 0, 0) and undo the move made
    // during the run.
    EXPECT_EQ(from.GetTransform().LocalPosition(), (Vec3{3, 3, 0}));
    harness.Advance(0.5f);
    EXPECT_EQ(to.GetTransform().LocalScale(), (Vec3{1, 1, 1})) << "no growth after the line";
}

// The ghost flies to its target, 2 in front of it, in 1 s and is free again.
TEST_F(TravellingEffect, GhostFliesToItsTarget)
{
    engine::Object& from = Piece("Ghost", {0, 0, 0});
    engine::Object& to = Piece("Target", {1.44f, -0.72f, 0});
    GhostEffect* ghost = effects->GetGhostEffect();
    ASSERT_NE(ghost, nullptr);
    ghost->SetInfo(&from, &to, 2.0f, 0, 0);
    EXPECT_EQ(ghost->GetTransform().Position(), from.GetTransform().Position());
    harness.Advance(0.95f);
    // At a steady pace the ghost would still be 0.1 short in z at 0.95 s, so the 0.05 tolerance
    // expects it to be ahead of that near the end.
    const Vec3 target = to.GetTransform().Position() + Vec3{0, 0, -2};
    const Vec3 now = ghost->GetTransform().Position();
    EXPECT_NEAR(now.x, target.x, 0.05f);
    EXPECT_NEAR(now.z, target.z, 0.05f);
    EXPECT_TRUE(HandedOut(ghost->GetObject()));
    harness.Advance(0.1f);
    EXPECT_TRUE(InPool(ghost->GetObject()));
}

// The sign flashes a copy of the sprite over it, black to white, for its time.
TEST_F(TravellingEffect, SignFlashesOverItsSprite)
{
    engine::Object& piece = Piece("Piece", {0.72f, 0, 0});
    auto* sprite = piece.GetComponent<engine::SpriteRenderer>();
    SignEffect* sign = effects->SignEffect(sprite, 0.5f);
    ASSERT_NE(sign, nullptr);
    ASSERT_NE(sign->m_Sr, nullptr);
    EXPECT_EQ(sign->GetObject().Parent(), &piece);
    EXPECT_EQ(sign->m_Sr->GetSprite(), sprite->GetSprite());
    // The copy sits 0.01 in front of the piece, enough to be drawn over it.
    EXPECT_NEAR(sign->GetTransform().Position().z, piece.GetTransform().Position().z - 0.01f, 1e-5);
    EXPECT_EQ(sign->m_Sr->GetColor(), engine::Color::Black());
    // Starting from the opposite extremes lets the first reading replace both. Red alone is
    // enough, since the colours between black and white are greys.
    float brightest = 0, darkest = 1;
    for (int i = 0; i < 12; ++i) {
        harness.Step();
        brightest = std::max(brightest, sign->m_Sr->GetColor().r);
        darkest = std::min(darkest, sign->m_Sr->GetColor().r);
    }
    EXPECT_GT(brightest, 0.9f);
    EXPECT_LT(darkest, 0.4f) << "it flashes back and forth";
    harness.Advance(0.25f);
    EXPECT_TRUE(sign->GetObject().ActiveSelf());
    harness.Advance(0.1f);
    EXPECT_TRUE(InPool(sign->GetObject()));
}

// A sign on a hidden piece starts when the piece shows and lasts its time from then.
TEST_F(TravellingEffect, SignOnHiddenPieceWaitsForIt)
{
    engine::Object& piece = Piece("Piece", {0, 0, 0});
    piece.SetActive(false);
    SignEffect* sign = effects->SignEffect(piece.GetComponent<engine::SpriteRenderer>(), 0.3f);
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->m_isStartPlay);
    // More than three times the flash's length, so a clock that ran while hidden would have ended
    // it.
    harness.Advance(1.0f);
    EXPECT_EQ(sign->GetObject().Parent(), &piece) << "nothing ran while hidden";
    piece.SetActive(true);
    // Showing the piece clears the flag at once, with no step in between; the 0.3 s count from
    // here, so the sign is still on at 0.25 s and gone at 0.35 s.
    EXPECT_FALSE(sign->m_isStartPlay);
    harness.Advance(0.25f);
    EXPECT_EQ(sign->GetObject().Parent(), &piece);
    harness.Advance(0.1f);
    EXPECT_TRUE(InPool(sign->GetObject()));
}

// A piece taken back mid-flash does not keep the sign: it leaves for the pool.
TEST_F(TravellingEffect, SignLeavesAPieceTakenBack)
{
    engine::Object& piece = Piece("Piece", {0, 0, 0});
    SignEffect* sign = effects->SignEffect(piece.GetComponent<engine::SpriteRenderer>(), 0.5f);
    ASSERT_NE(sign, nullptr);
    harness.Step(3);
    // The piece goes back while the sign is still its child. The two steps after it give the sign
    // time to detach and return to the pool by itself.
    pool->Restore(piece);
    harness.Step(2);
    EXPECT_TRUE(InPool(sign->GetObject()));
    // A child left here would come along when the pool hands the piece out again.
    EXPECT_EQ(piece.ChildCount(), 0u);
}
