#include "tests/game/match/MoveTestSupport.h"
#include "tests/support/MatchHarness.h"
#include "tests/support/RecordingTutorial.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/match/MatchManager.h"
#include "game/match/steps/BaseStep.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace {

// Five colours laid out so that no line of three and no 2 x 2 square stands anywhere.
const char* const kQuietBoard =
    "r y g b p r y g b\n"
    "g b p r y g b p r\n"
    "p r y g b p r y g\n"
    "y g b p r y g b p\n"
    "b p r y g b p r y\n"
    "r y g b p r y g b\n"
    "g b p r y g b p r\n"
    "p r y g b p r y g\n"
    "y g b p r y g b p\n";

struct Edit {
    int x, y;
    const char* token;
};

int Clips(const MatchHarness& h, const std::string& clip)
{
    const std::vector<std::string> clips = h.audio->PlayedClips();
    return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
}

// A piece that combines with the kinds it is given and reports its combination at once.
class CombiningItem : public Item {
public:
    std::set<ItemType> partners;
    std::vector<ItemType> combined;

    bool CheckCombine(ItemType combinetype) override { return partners.count(combinetype) > 0; }
    void CombineBrust(ItemType combinetype, std::function<void()> Complete) override
    {
        Item::CombineBrust(combinetype, nullptr);
        combined.push_back(combinetype);
        if (Complete)
            Complete();
    }
};

// Every piece stands drawn on its own cell, where a touch aimed at the cell finds it.
void ExpectDrawnOnTheirCells(const MatchHarness& h)
{
    for (const Board* cell : h.match->m_ListBoard) {
        if (!cell->m_item || !cell->m_item->GetObject().ActiveInHierarchy())
            continue;
        const engine::Vec3 at = cell->m_item->GetTransform().Position();
        const engine::Vec3 home = cell->GetBoardPos();
        EXPECT_TRUE(std::abs(at.x - home.x) < 1e-3f && std::abs(at.y - home.y) < 1e-3f)
            << "the piece of cell " << cell->X << "," << cell->Y << " is drawn at " << at.x << "," << at.y;
    }
}

class Switching : public testing::Test {
protected:
    void SetUp() override
    {
        h.StartStage(MatchHarness::PlainStage(5, 20));
        h.Play();
        // The board rests and the stage waits for the player's move.
        h.match->SetStep(StepType::Wait);
        h.SetBoardText(kQuietBoard);
        h.Step(10);
        MatchManager::SwitchingApply.Add([this] { ++applied; });
        h.log.Clear();
        h.audio->ClearCalls();
    }

    void Apply(std::initializer_list<Edit> edits)
    {
        for (const Edit& e : edits)
            h.Cell(e.x, e.y)->GenItem(ItemType::Normal, ColourOf(e.token[0]), false, false);
        h.Step(10);
        for (Board* cell : h.match->m_ListBoard)
            ASSERT_TRUE(cell->FindMatchesAround().empty()) << "fixture stands in a match at " << cell->X << ","
                                                          << cell->Y << "\n" << h.BoardText();
    }

    static ColorType ColourOf(char letter)
    {
        const std::string letters = "_rygbpo";
        return static_cast<ColorType>(letters.find(letter));
    }

    // Replaces a cell's piece by a combining piece of the given kind.
    CombiningItem& PlaceCombining(int x, int y, ItemType type, std::set<ItemType> partners)
    {
        Board* cell = h.Cell(x, y);
        cell->ItemDestroy();
        engine::Object& object = h.engine.Create("combining", h.field);
        CombiningItem& item = object.AddComponent<CombiningItem>();
        item.partners = std::move(partners);
        item.Init(cell, type, ColorType::None);
        object.GetTransform().SetPosition(cell->GetBoardPos());
        cell->m_item = &item;
        return item;
    }

    MatchHarness h;
    int applied = 0;
};

struct SwapCase {
    const char* name;
    std::vector<Edit> edits;
    int ax, ay, bx, by;
    bool accepted;
};

class SwapTable : public Switching, public testing::WithParamInterface<SwapCase> {};

TEST_P(SwapTable, AcceptsOnlyMovesThatMatch)
{
    const SwapCase& c = GetParam();
    for (const Edit& e : c.edits)
        h.Cell(e.x, e.y)->GenItem(ItemType::Normal, ColourOf(e.token[0]), false, false);
    Apply({});
    Item* a = h.Cell(c.ax, c.ay)->m_item;
    Item* b = h.Cell(c.bx, c.by)->m_item;
    const std::string before = h.BoardText();

    h.Drag(c.ax, c.ay, c.bx, c.by);
    EXPECT_TRUE(h.match->isSwitching);
    h.FinishSwap();
    ASSERT_FALSE(h.match->isSwitching);

    EXPECT_EQ(Clips(h, "blockchange"), 1);
    if (c.accepted) {
        EXPECT_EQ(h.match->m_CSD->limit_Move, 19);
        EXPECT_EQ(applied, 1);
        EXPECT_EQ(h.match->m_StepType, StepType::Matching);
        EXPECT_TRUE(BaseStep::isItemStep);
        EXPECT_EQ(Clips(h, "popup"), 0);
        // The pieces changed cells and both cells are due for the match check.
        EXPECT_EQ(h.Cell(c.ax, c.ay)->m_item, b);
        EXPECT_EQ(h.Cell(c.bx, c.by)->m_item, a);
        EXPECT_EQ(a->m_Board, h.Cell(c.bx, c.by));
        EXPECT_EQ(b->m_Board, h.Cell(c.ax, c.ay));
        EXPECT_TRUE(h.Cell(c.ax, c.ay)->IsMatchingCheck);
        EXPECT_TRUE(h.Cell(c.bx, c.by)->IsMatchingCheck);
        EXPECT_EQ(h.log.IndexOf("display:MoveLimitSetting 19"), 0);
    } else {
        EXPECT_EQ(h.match->m_CSD->limit_Move, 20);
        EXPECT_EQ(applied, 0);
        EXPECT_EQ(h.match->m_StepType, StepType::Wait);
        EXPECT_FALSE(BaseStep::isItemStep);
        EXPECT_EQ(Clips(h, "popup"), 1);
        EXPECT_EQ(h.BoardText(), before);
        EXPECT_EQ(a->m_Board, h.Cell(c.ax, c.ay));
        EXPECT_TRUE(h.log.entries.empty());
        // Both are back on their cells at their own size.
        for (Item* piece : {a, b}) {
            const engine::Vec3 at = piece->GetTransform().Position();
            const engine::Vec3 home = piece->m_Board->GetBoardPos();
            EXPECT_NEAR(at.x, home.x, 1e-4f);
            EXPECT_NEAR(at.y, home.y, 1e-4f);
            EXPECT_NEAR(at.z, 0, 1e-4f);
            EXPECT_FLOAT_EQ(piece->GetTransform().LocalScale().x, 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SwapTable,
    testing::Values(
        SwapCase{"NoMatchSwapsBack", {}, 0, 0, 1, 0, false},
        SwapCase{"NoMatchDownwardsSwapsBack", {}, 4, 4, 4, 5, false},
        // g g at (3,4) (4,4); the g at (5,5) moves up into (5,4).
        SwapCase{"LineOfThreeByTheMovedPiece", {{3, 4, "g"}, {5, 5, "g"}}, 5, 5, 5, 4, true},
        SwapCase{"LineOfThreeByThePartner", {{3, 4, "g"}, {5, 5, "g"}}, 5, 4, 5, 5, true},
        // r at (1,1) (1,2) (2,2); the r at (3,1) moves left and closes the square, and no line.
        SwapCase{"SquareOnly", {{1, 1, "r"}, {1, 2, "r"}, {2, 2, "r"}, {3, 1, "r"}}, 3, 1, 2, 1, true}),
    [](const testing::TestParamInfo<SwapCase>& info) { return info.param.name; });

TEST_F(Switching, TheMoveSearchCountsLinesButNotSquares)
{
    Apply({{1, 1, "r"}, {1, 2, "r"}, {2, 2, "r"}, {3, 1, "r"}, {3, 4, "g"}, {5, 5, "g"}});
    // The red from (3,1) would only close a square at (2,1); the green from (5,5) lines up at (5,4).
    EXPECT_FALSE(h.match->IsPossibleMatch(h.Cell(2, 1), ColorType::RED, SQR_DIR::RIGHT));
    EXPECT_TRUE(h.match->IsPossibleMatch(h.Cell(5, 4), ColorType::GREEN, SQR_DIR::BOTTOM));
    // The side the piece comes from is never walked: the greens right of (2,4) count only
    // for a green that does not come from there.
    EXPECT_FALSE(h.match->IsPossibleMatch(h.Cell(2, 4), ColorType::GREEN, SQR_DIR::RIGHT));
    EXPECT_TRUE(h.match->IsPossibleMatch(h.Cell(2, 4), ColorType::GREEN, SQR_DIR::TOP));
    EXPECT_GE(h.match->GetCanSwitchingCount(h.Cell(5, 5)), 1);
}

TEST_F(Switching, TwoPiecesThatCombineCountAsAMove)
{
    CombiningItem& a = PlaceCombining(2, 2, ItemType::Line_X, {ItemType::Line_Y});
    PlaceCombining(3, 2, ItemType::Line_Y, {});
    EXPECT_TRUE(h.match->IsPossibleCombin(h.Cell(2, 2), h.Cell(3, 2)));
    EXPECT_TRUE(h.match->IsPossibleCombin(h.Cell(3, 2), h.Cell(2, 2)));
    EXPECT_FALSE(h.match->IsPossibleCombin(h.Cell(2, 2), h.Cell(2, 3)));
    a.partners.clear();
    EXPECT_FALSE(h.match->IsPossibleCombin(h.Cell(2, 2), h.Cell(3, 2)));
}

TEST_F(Switching, TakesElevenFramesAtSixtyFramesASecond)
{
    Apply({{3, 4, "g"}, {5, 5, "g"}});
    h.match->Switching(h.Cell(5, 5)->m_item, h.Cell(5, 4)->m_item);
    int frames = 0;
    while (h.match->isSwitching && frames < 60) {
        h.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 11);
}

TEST_F(Switching, ASecondSwapWhileOneRunsIsIgnored)
{
    Apply({{3, 4, "g"}, {5, 5, "g"}});
    Item* c = h.Cell(0, 8)->m_item;
    Item* d = h.Cell(1, 8)->m_item;
    h.match->Switching(h.Cell(5, 5)->m_item, h.Cell(5, 4)->m_item);
    h.Step(3);
    h.match->Switching(c, d);
    h.FinishSwap();
    h.Step(30);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(h.match->m_CSD->limit_Move, 19);
    EXPECT_EQ(h.Cell(0, 8)->m_item, c);
    EXPECT_EQ(h.Cell(1, 8)->m_item, d);
    EXPECT_EQ(Clips(h, "blockchange"), 1);
}

TEST_F(Switching, ACagedPieceDoesNothing)
{
    h.Cell(0, 0)->GenPanel(PanelType::Lolly_Cage, 1, 0, "");
    ASSERT_FALSE(h.Cell(0, 0)->IsNowItemSwitch());
    const std::string before = h.BoardText();
    for (auto [ax, ay, bx, by] : {std::array{0, 0, 1, 0}, std::array{1, 0, 0, 0}}) {
        h.match->Switching(h.Cell(ax, ay)->m_item, h.Cell(bx, by)->m_item);
        EXPECT_FALSE(h.match->isSwitching);
        h.Step(20);
    }
    EXPECT_EQ(h.BoardText(), before);
    EXPECT_EQ(Clips(h, "blockchange"), 0);
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(h.match->m_CSD->limit_Move, 20);
}

TEST_F(Switching, AcceptedMoveWarnsAtFiveMovesAndTellsTheTutorial)
{
    Apply({{3, 4, "g"}, {5, 5, "g"}});
    h.match->m_CSD->limit_Move = 6;
    h.tutorial->isTutorial = true;
    h.match->Switching(h.Cell(5, 5)->m_item, h.Cell(5, 4)->m_item);
    h.FinishSwap();
    const std::vector<std::string> expected = {"display:MoveLimitSetting 5", "display:MoveWarning", "tutorial:SwitchingApply"};
    EXPECT_EQ(h.log.entries, expected);
    // A plain swap adds nothing to the combo.
    EXPECT_EQ(h.match->ComboCnt, 1);
}

TEST_F(Switching, NoMovesLeftStaysAtZero)
{
    Apply({{3, 4, "g"}, {5, 5, "g"}});
    h.match->m_CSD->limit_Move = 0;
    h.match->Switching(h.Cell(5, 5)->m_item, h.Cell(5, 4)->m_item);
    h.FinishSwap();
    EXPECT_EQ(h.match->m_CSD->limit_Move, 0);
    EXPECT_EQ(applied, 1);
}

struct ComboCase {
    const char* name;
    bool aAccepts;
    bool bAccepts;
    ItemType aType;
};

class CombinationTable : public Switching, public testing::WithParamInterface<ComboCase> {};

TEST_P(CombinationTable, TakesTheCombinationPath)
{
    const ComboCase& c = GetParam();
    std::set<ItemType> none;
    CombiningItem& a = PlaceCombining(2, 2, c.aType, c.aAccepts ? std::set<ItemType>{ItemType::Bomb} : none);
    CombiningItem& b = PlaceCombining(3, 2, ItemType::Bomb,
        c.bAccepts ? std::set<ItemType>{c.aType} : none);
    const engine::Vec3 homeA = h.Cell(2, 2)->GetBoardPos();
    const engine::Vec3 homeB = h.Cell(3, 2)->GetBoardPos();

    h.match->Switching(&a, &b);
    ASSERT_TRUE(h.match->isSwitching);
    // The accepting piece is drawn in front of the one moving in.
    EXPECT_NEAR(b.GetTransform().Position().z, homeB.z + (c.aAccepts ? 0.1f : -0.1f), 1e-5f);
    h.FinishSwap();

    if (c.aAccepts) {
        EXPECT_EQ(a.combined, std::vector<ItemType>{ItemType::Bomb});
        EXPECT_TRUE(b.combined.empty());
    } else {
        EXPECT_EQ(b.combined, std::vector<ItemType>{c.aType});
        EXPECT_TRUE(a.combined.empty());
    }
    // No exchange: each piece keeps its cell.
    EXPECT_EQ(a.m_Board, h.Cell(2, 2));
    EXPECT_EQ(b.m_Board, h.Cell(3, 2));
    EXPECT_FALSE(a.m_BrustEffect);
    EXPECT_FALSE(a.m_BrustArround);
    EXPECT_EQ(h.match->m_CSD->limit_Move, 19);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(h.match->ComboCnt, 2);
    EXPECT_EQ(Clips(h, "combo1"), 0);
    EXPECT_EQ(h.match->m_StepType, StepType::Matching);
    EXPECT_TRUE(BaseStep::isItemStep);
    EXPECT_EQ(Clips(h, "popup"), 0);
    const engine::Vec3 at = a.GetTransform().Position();
    const engine::Vec3 expected = c.aType == ItemType::JellyMon ? homeA : homeB;
    EXPECT_NEAR(at.x, expected.x, 1e-4f);
    EXPECT_NEAR(at.y, expected.y, 1e-4f);
    // A moved piece the combination did not take goes back to its cell once the board rests.
    h.Step(300);
    ExpectDrawnOnTheirCells(h);
}

// A normal piece dragged onto a rainbow whose combination cannot take it (no ability runs
// here): the rainbow goes, the normal piece is drawn back on its own cell, not left over the
// rainbow's, where the next drag aimed at that cell would pick it up.
TEST_F(Switching, ANormalPieceOnARainbowThatDoesNotTakeItGoesBackToItsCell)
{
    for (auto [ax, ay, bx, by] : {std::array{2, 2, 3, 2}, std::array{4, 4, 4, 5}, std::array{6, 3, 5, 3}}) {
        SCOPED_TRACE(std::to_string(ax) + "," + std::to_string(ay) + " onto " + std::to_string(bx) + "," + std::to_string(by));
        h.SetBoardText(kQuietBoard);
        h.Step(10);
        h.Cell(bx, by)->GenItem(ItemType::Rainbow, ColorType::None, false, false);
        h.Step(2);
        Item* moved = h.Cell(ax, ay)->m_item;
        h.match->Switching(moved, h.Cell(bx, by)->m_item);
        h.Step(300);
        ExpectDrawnOnTheirCells(h);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CombinationTable,
    testing::Values(ComboCase{"MovedPieceAccepts", true, false, ItemType::Rainbow},
        ComboCase{"OnlyThePartnerAccepts", false, true, ItemType::Line_X},
        ComboCase{"BothAcceptMovedPieceRuns", true, true, ItemType::Line_Y},
        ComboCase{"JellyMonsterGoesBackFirst", true, false, ItemType::JellyMon}),
    [](const testing::TestParamInfo<ComboCase>& info) { return info.param.name; });

} // namespace
