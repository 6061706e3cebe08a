#include "tests/game/ability/AbilityTestField.h"

#include "game/core/MissionInfo.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using T = ItemType;

int I(int x, int y) { return x + 9 * y; }

class ButterflyTarget : public testing::Test {
protected:
    void SetUp() override
    {
        f.FillQuiet();
        f.missions->List_MsInfo_PC.clear();
    }

    void Mission(MissionKind kind, int count)
    {
        MissionInfo m;
        m.type = MissionType::OrderN;
        m.kind = kind;
        m.count = count;
        f.missions->List_MsInfo_PC.push_back(m);
    }

    // Every cell the search may give, over enough draws to see them all.
    std::set<int> Targets(bool jam)
    {
        std::set<int> out;
        for (int i = 0; i < 200; ++i) {
            Board* b = f.ability->GetFlyTargetBoard(jam);
            out.insert(b ? b->Index() : -1);
        }
        return out;
    }

    AbilityTestField f;
};

} // namespace

TEST_F(ButterflyTarget, RedMissionPicksRedPiecesThatCanBeHit)
{
    Mission(MissionKind::Red, 5);
    f.Put(1, 1, T::Normal, ColorType::RED);
    f.Put(5, 2, T::Normal, ColorType::RED);
    f.Put(7, 7, T::Normal, ColorType::RED);
    f.Cell(7, 7)->GenPanel(PanelType::Bottle_Cage, 1, 0, "");
    f.Put(3, 3, T::Line_X, ColorType::RED);
    f.Put(4, 4, T::Normal, ColorType::RED);
    f.Cell(4, 4)->IsItemBrusting = true;
    EXPECT_EQ(Targets(false), (std::set<int>{I(1, 1), I(5, 2)}));
}

// A stele mission with nothing left to uncover gives way to the other missions.
TEST_F(ButterflyTarget, AnEmptyFirstChoiceFallsToTheOtherMissions)
{
    Mission(MissionKind::Stele, 3);
    Mission(MissionKind::Yellow, 2);
    f.Put(6, 1, T::Normal, ColorType::YELLOW);
    EXPECT_EQ(Targets(false), (std::set<int>{I(6, 1)}));
    // A closed mission asks for nothing.
    f.missions->List_MsInfo_PC.back().count = 0;
    f.Put(0, 0, T::Key, ColorType::RED);
    EXPECT_EQ(Targets(false), (std::set<int>{I(0, 0)})) << "keys, when no bottle mission exists";
}

// Without missions or breakable panels any piece that can burst now is a target; a
// reserved cell is not.
TEST_F(ButterflyTarget, AnyPieceWhenNothingElseAndNoneOnAnEmptyField)
{
    std::set<int> all = Targets(false);
    EXPECT_GT(all.size(), 60u);
    EXPECT_FALSE(all.count(-1));
    for (Board* cell : f.match->m_ListBoard)
        cell->IsItemBrusting = true;
    f.Cell(2, 6)->IsItemBrusting = false;
    EXPECT_EQ(Targets(false), (std::set<int>{I(2, 6)}));
    f.Cell(2, 6)->IsItemBrusting = true;
    EXPECT_EQ(Targets(false), (std::set<int>{-1}));
}

// The flight lasts a third of the distance in seconds, between 0.7 and 1.5; the target is
// reserved meanwhile and hit directly on arrival.
TEST_F(ButterflyTarget, FlightTimeAndArrival)
{
    struct Case {
        int tx, ty;
        float flight;
    };
    for (const Case& c : {Case{1, 4, 0.7f}, Case{8, 8, 1.5f}, Case{5, 4, 5 * 0.72f / 3}}) {
        SCOPED_TRACE(std::to_string(c.tx) + "," + std::to_string(c.ty));
        f.Build(BoardTestField::FloorStage());
        f.missions->List_MsInfo_PC.clear();
        Mission(MissionKind::Purple, 1);
        f.Put(c.tx, c.ty, T::Normal, ColorType::PURPLE);
        f.Put(0, 4, T::Butterfly, ColorType::GREEN);
        f.ability->Forget();
        float t0 = engine::Time::Now();
        f.ability->Ability_Butterfly(f.Cell(0, 4), ColorType::GREEN, T::None);
        Board* target = f.Cell(c.tx, c.ty);
        EXPECT_TRUE(target->IsItemBrusting && target->IsPanelBrusting && target->IsDropAnim);
        f.harness.Advance(c.flight + 0.1f);
        ASSERT_EQ(f.ability->hits.size(), 1u);
        EXPECT_EQ(f.ability->hits[0].cell, target->Index());
        EXPECT_FALSE(f.ability->hits[0].rangebrust);
        EXPECT_TRUE(f.ability->hits[0].combo);
        EXPECT_NEAR(f.ability->hits[0].time - t0, c.flight, 1.0f / 60 + 1e-3f);
        EXPECT_FALSE(target->IsItemBrusting || target->IsPanelBrusting || target->IsDropAnim);
    }
}
