/*
 * Runs obstacle and food pieces through burst, mission credit, pooling and recolouring. One table
 * of kinds drives the burst tests and another the live counters, and single tests cover what is
 * peculiar to food, the mystery piece and the chameleon. Pieces come from a pool and return as the
 * same objects, so much of the checking is that a new life starts afresh. The counters are static
 * and are therefore compared with their value at the start of the test.
 */
#include "tests/game/board/items/ObstacleTestField.h"

#include "game/board/items/ChameleonItem.h"
#include "game/board/items/DonutItem.h"
#include "game/board/items/FoodItem.h"
#include "game/board/items/JellyBearItem.h"
#include "game/board/items/KeyItem.h"
#include "game/board/items/MysteryItem.h"
#include "game/board/items/SpiralItem.h"
#include "game/board/items/TimeBombItem.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace {

struct BurstCase {
    const char* name;
    ItemType type;
    ColorType color;
    // Burst by the burst of a neighbouring piece.
    bool sideHit;
    // The board may burst it (food is only ever taken).
    bool bursts;
    // Reports at once; otherwise only when a later step asks (none here).
    std::optional<MissionType> missionType;
    // Looked at only when missionType has a value; the rows without one carry None.
    MissionKind missionKind;
};

// GoogleTest finds this overload by argument lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const BurstCase& c, std::ostream* os) { *os << c.name; }

class ObstacleBursts : public testing::TestWithParam<BurstCase> {
protected:
    ObstacleTestField f;
};

} // namespace

TEST_P(ObstacleBursts, ReportOnceAndCreditOncePerLife)
{
    const BurstCase& c = GetParam();
    Board* cell = f.Cell(4, 4);
    Item* item = cell->GenItem(c.type, c.color, false, false);
    ASSERT_NE(item, nullptr);
    f.harness.Advance(0.2f);
    EXPECT_EQ(item->ArountBrust, c.sideHit);
    EXPECT_EQ(item->m_Brust, c.bursts);

    int reports = 0;
    item->Brust([&] { ++reports; });
    // The report is expected inside the call, and the five steps that follow must not bring
    // another.
    EXPECT_EQ(reports, 1);
    f.harness.Step(5);
    EXPECT_EQ(reports, 1);

    item->MissionApply();
    // The repeated call must not add a credit within the same life.
    item->MissionApply();
    std::size_t expected = c.missionType ? 1u : 0u;
    ASSERT_EQ(f.missions->credits.size(), expected);
    if (c.missionType) {
        EXPECT_EQ(f.missions->credits[0].type, *c.missionType);
        EXPECT_EQ(f.missions->credits[0].kind, c.missionKind);
        // The credit names the object it came from, not just the kind.
        EXPECT_EQ(f.missions->credits[0].target, &item->GetObject());
    }

    // The same pooled object in its next life credits again, once.
    cell->ItemDestroy();
    Item* again = cell->GenItem(c.type, c.color, false, false);
    // The pool hands back the very same object, which is what makes the next credit a real test of
    // the reset.
    EXPECT_EQ(again, item);
    again->MissionApply();
    again->MissionApply();
    // The list is never cleared here, so it holds both lives: 2 for a kind that credits, 0 for one
    // that does not.
    EXPECT_EQ(f.missions->credits.size(), 2 * expected);
}

TEST_P(ObstacleBursts, AnInactivePieceStillReports)
{
    const BurstCase& c = GetParam();
    Item* item = f.Cell(1, 1)->GenItem(c.type, c.color, false, false);
    ASSERT_NE(item, nullptr);
    // An inactive piece must still call back, since a caller waiting for the report would
    // otherwise wait for ever.
    item->GetObject().SetActive(false);
    int reports = 0;
    item->Brust([&] { ++reports; });
    EXPECT_EQ(reports, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ObstacleBursts,
    testing::Values(BurstCase{"Donut", ItemType::Donut, ColorType::None, true, true, MissionType::OrderN, MissionKind::Donut},
        BurstCase{"Spiral", ItemType::Spiral, ColorType::None, true, true, MissionType::OrderN, MissionKind::Spiral},
        BurstCase{"JellyBear", ItemType::JellyBear, ColorType::GREEN, true, true, MissionType::Bear, MissionKind::Bear},
        BurstCase{"TimeBomb", ItemType::TimeBomb, ColorType::RED, false, true, MissionType::OrderS, MissionKind::TimeBomb},
        BurstCase{"Mystery", ItemType::Mystery, ColorType::BLUE, false, true, std::nullopt, MissionKind::None},
        BurstCase{"Chameleon", ItemType::Chameleon, ColorType::PURPLE, false, true, std::nullopt, MissionKind::None},
        BurstCase{"Key", ItemType::Key, ColorType::YELLOW, false, true, std::nullopt, MissionKind::None},
        BurstCase{"Strawberry", ItemType::Misson_Food1, ColorType::None, false, false, MissionType::Food,
            MissionKind::StrawberryCake},
        BurstCase{"Hamburger", ItemType::Misson_Food6, ColorType::None, false, false, MissionType::Food,
            MissionKind::Hamburger}),
    [](const testing::TestParamInfo<BurstCase>& info) { return std::string(info.param.name); });

TEST(ObstacleItem, FoodKindsCountTheirOwnMission)
{
    // The last row shows that a type which is not food maps to None.
    const std::pair<ItemType, MissionKind> rows[] = {{ItemType::Misson_Food1, MissionKind::StrawberryCake},
        {ItemType::Misson_Food2, MissionKind::ChocolatePiece}, {ItemType::Misson_Food3, MissionKind::MintCake},
        {ItemType::Misson_Food4, MissionKind::Parfait}, {ItemType::Misson_Food5, MissionKind::WhiteCake},
        {ItemType::Misson_Food6, MissionKind::Hamburger}, {ItemType::Normal, MissionKind::None}};
    for (const auto& [type, kind] : rows)
        EXPECT_EQ(FoodItem::KindOf(type), kind) << engine::EnumToString(type);
}

TEST(ObstacleItem, FoodIsTakenHalfASecondLaterAndReportsOnce)
{
    ObstacleTestField f;
    Item* food = f.Cell(2, 6)->GenItem(ItemType::Misson_Food3, ColorType::None, false, false);
    ASSERT_NE(food, nullptr);
    int reports = 0;
    food->Take([&] { ++reports; });
    // Nothing at 0.4 s, one report by 0.6 s, and still one after another second.
    f.harness.Advance(0.4f);
    EXPECT_EQ(reports, 0);
    f.harness.Advance(0.2f);
    EXPECT_EQ(reports, 1);
    f.harness.Advance(1.0f);
    EXPECT_EQ(reports, 1);

    // Taken back before its time, it never reports.
    Item* other = f.Cell(3, 6)->GenItem(ItemType::Misson_Food3, ColorType::None, false, false);
    int late = 0;
    other->Take([&] { ++late; });
    // Destroying the piece drops the pending report, so a caller must not rely on getting one once
    // the piece is gone.
    f.Cell(3, 6)->ItemDestroy();
    f.harness.Advance(1.0f);
    EXPECT_EQ(late, 0);
}

TEST(ObstacleItem, MysteryCombinationReportsOnceAndRemembersThePartner)
{
    ObstacleTestField f;
    Item* mystery = f.Cell(5, 5)->GenItem(ItemType::Mystery, ColorType::RED, false, false);
    ASSERT_NE(mystery, nullptr);
    EXPECT_FALSE(mystery->CheckCombine(ItemType::Bomb));
    EXPECT_FALSE(mystery->CheckCombine(ItemType::Rainbow));
    int reports = 0;
    // The piece refuses to start a combination, yet it can be burst as the partner in one, and
    // then it must still report and keep the other kind.
    mystery->CombineBrust(ItemType::Line_X, [&] { ++reports; });
    f.harness.Step(3);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(mystery->m_Conbinetype, ItemType::Line_X);
}

namespace {

struct CounterCase {
    const char* name;
    ItemType type;
    // A function rather than a value, so that the static counter is read afresh at each check. The
    // lambdas in the table capture nothing and so convert to this pointer.
    int (*count)();
};

void PrintTo(const CounterCase& c, std::ostream* os) { *os << c.name; }

class LiveCounters : public testing::TestWithParam<CounterCase> {};

} // namespace

TEST_P(LiveCounters, CountActiveObjectsOverTheirLives)
{
    const CounterCase& c = GetParam();
    // Expectations are relative to this value, so pieces still counted from elsewhere would not
    // upset them.
    int start = c.count();
    {
        // The field lives in an inner block so that it is destroyed before the last check.
        ObstacleTestField f;
        ASSERT_EQ(c.count(), start);
        Item* a = f.Cell(0, 0)->GenItem(c.type, ColorType::RED, false, false);
        Item* b = f.Cell(1, 0)->GenItem(c.type, ColorType::BLUE, false, false);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(c.count(), start + 2);

        // Deactivating twice, or restoring what is already back, counts once.
        a->GetObject().SetActive(false);
        a->GetObject().SetActive(false);
        EXPECT_EQ(c.count(), start + 1);
        // This piece already left the count when it was deactivated, so restoring it must not
        // subtract again.
        f.pool->Restore(a->GetObject());
        EXPECT_EQ(c.count(), start + 1);

        // A replaced piece leaves the count; the reused object joins it again.
        f.Cell(1, 0)->GenItem(ItemType::Normal, ColorType::RED, false, false);
        EXPECT_EQ(c.count(), start);
        Item* reused = f.Cell(2, 0)->GenItem(c.type, ColorType::GREEN, false, false);
        // Either object may come back, as the test makes no claim about the order in which the
        // pool reuses them.
        EXPECT_TRUE(reused == a || reused == b);
        EXPECT_EQ(c.count(), start + 1);

        // Brings the count to start + 2, so Restore_All has two live pieces to take off, along
        // with those already returned.
        f.Cell(3, 0)->GenItem(c.type, ColorType::GREEN, false, false);
        f.pool->Restore_All();
        EXPECT_EQ(c.count(), start);
        // Left on the board on purpose: the end of the block has to remove it from the count.
        f.Cell(4, 0)->GenItem(c.type, ColorType::GREEN, false, false);
        EXPECT_EQ(c.count(), start + 1);
    }
    // The scene going away takes its pieces with it.
    EXPECT_EQ(c.count(), start);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LiveCounters,
    testing::Values(CounterCase{"Donut", ItemType::Donut, [] { return DonutItem::m_Count; }},
        CounterCase{"Spiral", ItemType::Spiral, [] { return SpiralItem::m_Count; }},
        CounterCase{"JellyBear", ItemType::JellyBear, [] { return JellyBearItem::m_Count; }},
        CounterCase{"TimeBomb", ItemType::TimeBomb, [] { return TimeBombItem::m_Count; }},
        CounterCase{"Mystery", ItemType::Mystery, [] { return MysteryItem::m_Count; }},
        CounterCase{"Chameleon", ItemType::Chameleon, [] { return ChameleonItem::m_Count; }},
        CounterCase{"Key", ItemType::Key, [] { return KeyItem::m_Count; }},
        CounterCase{"Food", ItemType::Misson_Food2, [] { return FoodItem::m_Count; }}),
    [](const testing::TestParamInfo<CounterCase>& info) { return std::string(info.param.name); });

TEST(ObstacleItem, AChameleonNeverRecoloursToItsOwnColour)
{
    ObstacleTestField f;
    // A fixed seed makes the 300 draws the same on every run.
    engine::Random::Seed(77);
    Item* chameleon = f.Cell(3, 3)->GenItem(ItemType::Chameleon, ColorType::RED, false, false);
    ASSERT_NE(chameleon, nullptr);
    std::set<ColorType> seen;
    for (int i = 0; i < 300; ++i) {
        ColorType before = chameleon->m_Color;
        chameleon->SetColorRandomOther();
        ASSERT_NE(chameleon->m_Color, before);
        ASSERT_NE(chameleon->m_Color, ColorType::None);
        // Holds the colours arrived at, not the starting one. RED gets in when a later draw
        // returns to it, which is how the set can reach all six.
        seen.insert(chameleon->m_Color);
    }
    EXPECT_EQ(seen.size(), 6u);

    // Two colours: it alternates; one colour: it keeps the one it has.
    f.match->m_AppearColor = {ColorType::GREEN, ColorType::BLUE};
    // The starting colour is set again so that it belongs to the narrowed list.
    chameleon->SetColor(ColorType::GREEN);
    for (int i = 0; i < 20; ++i) {
        ColorType before = chameleon->m_Color;
        chameleon->SetColorRandomOther();
        ASSERT_NE(chameleon->m_Color, before);
    }
    // With a single colour there is no other to choose, so the call must end and leave the colour
    // as it is rather than search on.
    f.match->m_AppearColor = {ColorType::BLUE};
    chameleon->SetColor(ColorType::BLUE);
    chameleon->SetColorRandomOther();
    EXPECT_EQ(chameleon->m_Color, ColorType::BLUE);
}
