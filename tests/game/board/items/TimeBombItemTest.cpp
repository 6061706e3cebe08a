/*
 * Checks the time-bomb piece on a still board, without running turns. The fixture raises
 * MatchManager::SwitchingApply itself, and each bomb in play answers by counting down one. From
 * the new count follow the text on the piece, a pulse tween as the warning, and the alarm; tests
 * let harness time pass to see a pulse end and the alarm take over.
 */
#include "tests/game/board/items/ObstacleTestField.h"

#include "game/board/items/TimeBombItem.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

namespace {

class TimeBombTest : public testing::Test {
protected:
    // The stage's first count is set before GenItem because the new bomb takes its count from it;
    // bombs made earlier keep theirs. Gives null when the new piece is not a time bomb.
    TimeBombItem* Make(int firstCount, int x = 4, int y = 4)
    {
        f.match->m_CSD->TimeBomb_FirstCount = firstCount;
        auto* bomb = dynamic_cast<TimeBombItem*>(f.Cell(x, y)->GenItem(ItemType::TimeBomb, ColorType::RED, false, false));
        f.harness.Advance(0.2f);
        return bomb;
    }
    bool Pulsing(TimeBombItem* bomb) const { return engine::Tweens::IsTweening(bomb->GetObject()); }
    void Swap() { MatchManager::SwitchingApply.Raise(); }

    ObstacleTestField f;
};

} // namespace

TEST_F(TimeBombTest, CountsEveryAcceptedSwapAndShowsTheCount)
{
    TimeBombItem* a = Make(6, 1, 1);
    TimeBombItem* b = Make(9, 2, 1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->m_TimeBombCnt(), 6);
    ASSERT_NE(a->m_Text, nullptr);
    EXPECT_EQ(a->m_Text->Text(), "6");
    Swap();
    Swap();
    EXPECT_EQ(a->m_Value, 4);
    EXPECT_EQ(b->m_Value, 7);
    EXPECT_EQ(a->m_Text->Text(), "4");

    // Once back in the pool a bomb no longer counts; its next life starts from the stage's count.
    f.Cell(1, 1)->ItemDestroy();
    Swap();
    EXPECT_EQ(a->m_Value, 4);
    EXPECT_EQ(b->m_Value, 6);
    TimeBombItem* again = Make(6, 5, 5);
    EXPECT_EQ(again, a);
    EXPECT_EQ(again->m_Value, 6);

    // Counting goes below zero, which is what the time-bomb step looks for.
    for (int i = 0; i < 8; ++i)
        Swap();
    // b had 6 left, and eight swaps make 6 - 8 = -2.
    EXPECT_EQ(b->m_Value, -2);
    EXPECT_LE(again->m_Value, 0);
}

TEST_F(TimeBombTest, AStartAtTheAlarmCountAlarmsAtOnceAndSilently)
{
    TimeBombItem* bomb = Make(3);
    ASSERT_NE(bomb, nullptr);
    // Three is already the alarm count: the alarm is on without the pulse that leads into it when
    // a bomb counts down to 3.
    EXPECT_TRUE(bomb->IsAlarmOn());
    EXPECT_FALSE(Pulsing(bomb));
    Swap();
    EXPECT_TRUE(bomb->IsAlarmOn());
    EXPECT_FALSE(Pulsing(bomb));
}

TEST_F(TimeBombTest, WarnsAtFiveAndFourThenAlarmsFromThree)
{
    TimeBombItem* bomb = Make(6);
    ASSERT_NE(bomb, nullptr);
    EXPECT_FALSE(bomb->IsAlarmOn());
    EXPECT_FALSE(Pulsing(bomb));

    Swap(); // 5
    EXPECT_TRUE(Pulsing(bomb));
    f.harness.Advance(0.3f);
    // A pulse has grown the piece past 1.3 after 0.3 seconds and is over, back at size 1, by 0.7.
    EXPECT_GT(bomb->GetTransform().LocalScale().x, 1.3f);
    f.harness.Advance(0.4f);
    EXPECT_FALSE(Pulsing(bomb));
    EXPECT_NEAR(bomb->GetTransform().LocalScale().x, 1.0f, 1e-3);
    EXPECT_FALSE(bomb->IsAlarmOn());

    Swap(); // 4
    EXPECT_TRUE(Pulsing(bomb));
    f.harness.Advance(0.7f);
    EXPECT_FALSE(bomb->IsAlarmOn());

    Swap(); // 3: a pulse first, the alarm when it ends
    EXPECT_TRUE(Pulsing(bomb));
    EXPECT_FALSE(bomb->IsAlarmOn());
    f.harness.Advance(0.7f);
    EXPECT_TRUE(bomb->IsAlarmOn());

    Swap(); // 2: the alarm goes on, no new pulse
    EXPECT_FALSE(Pulsing(bomb));
    EXPECT_TRUE(bomb->IsAlarmOn());

    // Raised above the alarm count (a continue), it stops.
    bomb->m_TimeBombCnt(bomb->m_Value + 5);
    // 2 + 5 = 7, above the alarm count of 3.
    EXPECT_FALSE(bomb->IsAlarmOn());
}

TEST_F(TimeBombTest, ACopyKeepsTheCountWithoutAWarning)
{
    TimeBombItem* from = Make(5, 1, 1);
    Swap(); // 4, with a warning
    f.harness.Advance(0.7f);
    // Made after the swap, so its own count is still 12 when Copy replaces it with 4.
    TimeBombItem* to = Make(12, 7, 7);
    to->Copy(from);
    EXPECT_EQ(to->m_Value, 4);
    EXPECT_EQ(to->m_Text->Text(), "4");
    EXPECT_FALSE(Pulsing(to));
    EXPECT_FALSE(to->IsAlarmOn());

    TimeBombItem* low = Make(2, 6, 6);
    TimeBombItem* copy = Make(12, 8, 8);
    copy->Copy(low);
    EXPECT_TRUE(copy->IsAlarmOn());
    EXPECT_FALSE(Pulsing(copy));
}

TEST_F(TimeBombTest, ABurstStopsTheWarningAndReportsOnce)
{
    TimeBombItem* bomb = Make(6);
    Swap();
    ASSERT_TRUE(Pulsing(bomb));
    int reports = 0;
    bomb->Brust([&] { ++reports; });
    EXPECT_FALSE(Pulsing(bomb));
    EXPECT_FLOAT_EQ(bomb->GetTransform().LocalScale().x, 1.0f);
    // Three more steps give a late or second report time to show.
    f.harness.Step(3);
    EXPECT_EQ(reports, 1);
}
