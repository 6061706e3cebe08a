/*
 * Follows a jelly monster from eating, through being picked up by a tap, to its jump onto another
 * cell. Monster builds one with a given number of eaten pieces, and the tests then drive it with
 * taps at positions from At. The picked monster and the jump are held in the statics
 * m_BrustJellyMon and JellyMon_Fly, which must agree with the match's touch state. SetUp clears
 * those statics, because they outlive a single test.
 */
#include "tests/game/board/items/ObstacleTestField.h"
#include "tests/support/FrameCapture.h"

#include "game/board/items/JellyMon.h"
#include "game/board/items/SpriteAnimation.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace {

// Remembers the blocker shown for a picked-up monster.
class SelectingDisplay : public RecordingDisplay {
public:
    // Keeps the whole sequence of calls; the tests look at the last one to see whether the blocker
    // is up or down.
    std::vector<bool> selects;
    void JellyMon_Select(bool select) override { selects.push_back(select); }
};

class JellyMonTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::vector<std::pair<std::string, std::string>> sprites;
        auto add = [&](const std::string& name) { sprites.emplace_back(name, FrameCapture::SolidSvg("#40a040", 8)); };
        for (int c = 1; c <= 6; ++c) {
            std::string base = "item_jellymon_0" + std::to_string(c);
            // Five looks of the monster and one plain piece for each of six colours, 36 sprites in
            // all.
            for (const char* suffix : {"", "_full", "_eat_1", "_eat_2", "_jump"})
                add(base + suffix);
            add("item_0" + std::to_string(c));
        }
        capture.AddAtlas("board", sprites);
        // The display the pieces reach is this one.
        f.display->GetObject().Destroy();
        f.harness.Step();
        display = &f.harness.Create("Selecting").AddComponent<SelectingDisplay>();
        // The cells get ordinary pieces, so a drop has something to land on and replace.
        for (Board* b : f.match->m_ListBoard)
            b->GenItem(ItemType::Normal, ColorType::Rnd, false, false);
        // The camera looks at the middle of the board: cell (4, 4) lies at 4 * 0.72 = 2.88 across
        // and the same distance down.
        f.harness.AddCamera("camera", 0, 3.6f, {2.88f, -2.88f, -10});
        f.harness.Advance(0.2f);
        // Left over from an earlier test, either value would make the first tap behave as a cancel
        // or be ignored.
        JellyMon::m_BrustJellyMon = nullptr;
        JellyMon::JellyMon_Fly = false;
    }

    // Puts a green monster on the cell and feeds it. Create all monsters before tapping, because
    // generating another one cancels a pick-up. The result is null when the cell did not yield a
    // monster.
    JellyMon* Monster(int x, int y, int eaten)
    {
        auto* m = dynamic_cast<JellyMon*>(f.Cell(x, y)->GenItem(ItemType::JellyMon, ColorType::GREEN, false, false));
        if (!m)
            return nullptr;
        for (int i = 0; i < eaten; ++i)
            m->EatCount();
        if (eaten > 0) {
            // The half second lets the eating animation finish, so a test starts from the settled
            // look.
            m->Animation_play();
            f.harness.Advance(0.5f);
        }
        return m;
    }
    // Cells are 0.72 apart and rows run downwards, so (2, 2) is at x 1.44, y -1.44.
    engine::Vec3 At(int x, int y) const { return {0.72f * x, -0.72f * y, 0}; }
    std::string Shown(Item* item) const
    {
        const engine::Sprite* s = item->m_SpriteRender ? item->m_SpriteRender->GetSprite() : nullptr;
        return s ? s->name : "";
    }

    ObstacleTestField f;
    FrameCapture capture{f.harness};
    SelectingDisplay* display = nullptr;
};

} // namespace

TEST_F(JellyMonTest, TheEleventhPieceMakesItFullWhenTheEatingEnds)
{
    // Ten is one short of full, so the next count is the one that matters.
    JellyMon* m = Monster(4, 4, 10);
    ASSERT_NE(m, nullptr);
    // The look goes to the drawn sprite, the one the frames play on, not to an effect.
    ASSERT_NE(m->m_SpriteRender, nullptr);
    EXPECT_EQ(&m->m_SpriteRender->GetObject(), &m->SpriteAnim->GetObject());
    EXPECT_TRUE(m->m_SpriteRender->GetObject().ActiveInHierarchy());
    EXPECT_FALSE(m->m_IsFull());
    // GREEN corresponds to the sprites numbered 03.
    EXPECT_EQ(Shown(m), "item_jellymon_03");
    EXPECT_FALSE(m->TouchEffect->GetObject().ActiveSelf());

    m->EatCount();
    m->Animation_play();
    // The count makes the monster full immediately, but the full sprite and the touch effect wait
    // for the animation to end. Logic that needs the state must not go by the look.
    EXPECT_TRUE(m->m_IsFull());
    EXPECT_TRUE(m->SpriteAnim->IsPlaying());
    EXPECT_FALSE(m->TouchEffect->GetObject().ActiveSelf());
    f.harness.Advance(0.5f);
    EXPECT_FALSE(m->SpriteAnim->IsPlaying());
    EXPECT_EQ(Shown(m), "item_jellymon_03_full");
    EXPECT_TRUE(m->TouchEffect->GetObject().ActiveSelf());
    ASSERT_NE(m->TutorialEffect, nullptr);
    EXPECT_TRUE(m->TutorialEffect->ActiveSelf());

    // A copy takes the count and the look; a new life starts empty.
    JellyMon* copy = Monster(0, 0, 0);
    copy->Copy(m);
    EXPECT_EQ(copy->m_EatCnt, 11);
    EXPECT_EQ(Shown(copy), "item_jellymon_03_full");
    f.Cell(4, 4)->ItemDestroy();
    // Generated after the full monster was destroyed, so a reused object would expose any count,
    // sprite or effect that its new life failed to reset.
    JellyMon* fresh = Monster(6, 6, 0);
    EXPECT_EQ(fresh->m_EatCnt, 0);
    EXPECT_EQ(Shown(fresh), "item_jellymon_03");
    EXPECT_FALSE(fresh->TouchEffect->GetObject().ActiveSelf());
}

TEST_F(JellyMonTest, TapsPickUpAndCancelOnlyFullMonsters)
{
    JellyMon* full = Monster(2, 2, 11);
    JellyMon* other = Monster(6, 2, 11);
    JellyMon* hungry = Monster(4, 6, 3);
    ASSERT_TRUE(full && other && hungry);

    // Three pieces eaten is not enough: the tap neither picks it up nor changes the touch state.
    f.harness.Tap(At(4, 6));
    EXPECT_EQ(JellyMon::m_BrustJellyMon, nullptr);
    EXPECT_EQ(f.match->m_TouchState, TouchState::Switching);

    f.harness.Tap(At(2, 2));
    EXPECT_EQ(JellyMon::m_BrustJellyMon, full);
    EXPECT_EQ(f.match->m_TouchState, TouchState::JellyMonDrop);
    ASSERT_FALSE(display->selects.empty());
    EXPECT_TRUE(display->selects.back());

    // A hungry one changes nothing; any full one cancels.
    f.harness.Tap(At(4, 6));
    EXPECT_EQ(JellyMon::m_BrustJellyMon, full);
    // The cancelling monster is not picked up in turn; a further tap would be needed for that.
    f.harness.Tap(At(6, 2));
    EXPECT_EQ(JellyMon::m_BrustJellyMon, nullptr);
    EXPECT_EQ(f.match->m_TouchState, TouchState::Switching);
    EXPECT_FALSE(display->selects.back());

    // Outside the player's wait nothing is picked up.
    f.match->m_StepType = StepType::Matching;
    f.harness.Tap(At(2, 2));
    EXPECT_EQ(JellyMon::m_BrustJellyMon, nullptr);
}

TEST_F(JellyMonTest, ADragNeverDropsAndADropLandsAFreshMonster)
{
    JellyMon* m = Monster(2, 2, 11);
    Monster(7, 7, 0);
    f.harness.Tap(At(2, 2));
    ASSERT_EQ(JellyMon::m_BrustJellyMon, m);

    // Kept to show later that the landing puts a different piece on the cell.
    Item* before = f.Cell(5, 5)->m_item;
    // Both ends of the drag are ordinary cells. The pick-up survives it, which lets the later taps
    // go on from the same state.
    f.harness.Press(At(5, 5));
    f.harness.Move(At(6, 5));
    f.harness.Release(At(6, 5));
    EXPECT_FALSE(JellyMon::JellyMon_Fly);
    EXPECT_EQ(f.match->m_TouchState, TouchState::JellyMonDrop);

    // Another monster's cell is no target either.
    f.harness.Tap(At(7, 7));
    EXPECT_FALSE(JellyMon::JellyMon_Fly);

    // The jump goes from column 2 to column 5, hence the turn to the right checked below.
    f.harness.Tap(At(5, 5));
    EXPECT_TRUE(JellyMon::JellyMon_Fly);
    EXPECT_FALSE(m->TouchEffect->GetObject().ActiveSelf());
    // Facing right: turned about the vertical axis.
    EXPECT_NEAR(m->SpriteAnim->GetTransform().LocalEuler().y, 180.0f, 1e-3);
    // Further taps during the jump do nothing.
    f.harness.Tap(At(2, 2));
    EXPECT_TRUE(JellyMon::JellyMon_Fly);

    // The wait covers the whole jump, after which both statics and the touch state are back to
    // rest.
    f.harness.Advance(1.2f);
    EXPECT_FALSE(JellyMon::JellyMon_Fly);
    EXPECT_EQ(f.match->m_TouchState, TouchState::Switching);
    EXPECT_EQ(JellyMon::m_BrustJellyMon, nullptr);
    // The source cell is left without a piece, so code running after a drop must cope with a null
    // m_item.
    EXPECT_EQ(f.Cell(2, 2)->m_item, nullptr);
    auto* landed = dynamic_cast<JellyMon*>(f.Cell(5, 5)->m_item);
    ASSERT_NE(landed, nullptr);
    EXPECT_NE(landed, before);
    // The landed monster starts from zero although the one that jumped had eaten 11.
    EXPECT_EQ(landed->m_EatCnt, 0);
    EXPECT_NE(landed->m_Color, ColorType::None);
    EXPECT_NEAR(landed->GetTransform().Position().x, f.Cell(5, 5)->GetBoardPos().x, 1e-4);
}

TEST_F(JellyMonTest, ANewMonsterCancelsAPickUp)
{
    Monster(2, 2, 11);
    f.harness.Tap(At(2, 2));
    ASSERT_NE(JellyMon::m_BrustJellyMon, nullptr);
    Monster(6, 6, 0);
    EXPECT_EQ(JellyMon::m_BrustJellyMon, nullptr);
    // The touches go back to swapping rather than wait for a drop that cannot come.
    EXPECT_EQ(f.match->m_TouchState, TouchState::Switching);
    EXPECT_FALSE(display->selects.back());
}

TEST_F(JellyMonTest, AMonsterTakenBackMidJumpLeavesNoPickUpBehind)
{
    JellyMon* m = Monster(2, 2, 11);
    f.harness.Tap(At(2, 2));
    f.harness.Tap(At(3, 5));
    ASSERT_TRUE(JellyMon::JellyMon_Fly);
    // Returning the object to the pool in mid-jump has to clear both statics at once, or later
    // taps would act on a monster no longer in play.
    f.pool->Restore(m->GetObject());
    EXPECT_FALSE(JellyMon::JellyMon_Fly);
    EXPECT_EQ(JellyMon::m_BrustJellyMon, nullptr);
    f.harness.Advance(1.5f);
    // The wait is longer than the one used for a full jump. An ordinary piece or an empty cell
    // passes, as the cast gives null for both.
    EXPECT_FALSE(dynamic_cast<JellyMon*>(f.Cell(3, 5)->m_item));
}
