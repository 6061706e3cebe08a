/*
 * Plays out the end of a cleared stage, and the placing of extra pieces on a running board. The
 * bonus time tests clear a stage without goals, step until the match reports GameClear, and then
 * read its counters, the log and the clips played. The continue and ad reward tests ask the match
 * for pieces, let time pass and search the whole board for what arrived. The harness supplies the
 * match, clock, log and audio that they all read.
 */
#include "tests/game/match/MoveTestSupport.h"
#include "tests/support/CallLog.h"
#include "tests/support/MatchHarness.h"
#include "tests/support/RecordingInGameDisplay.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/match/MatchManager.h"
#include "game/match/steps/BaseStep.h"

#include "engine/audio/RecordingAudioBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

int PlayedCount(const MatchHarness& h, const std::string& clip)
{
    std::vector<std::string> clips = h.audio->PlayedClips();
    return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
}

int CountKind(const MatchHarness& h, std::initializer_list<ItemType> kinds)
{
    int n = 0;
    // Cells without a piece are passed over, so holes and emptied cells do not count.
    for (Board* b : h.match->m_ListBoard)
        if (b->m_item && std::find(kinds.begin(), kinds.end(), b->m_item->m_ItemType) != kinds.end())
            ++n;
    return n;
}

// The display's move counts, in the order they were shown.
std::vector<std::string> ShownMoves(const MatchHarness& h)
{
    // Entries that begin with the call's name are kept and cut down to the argument, so
    // "display:MoveLimitSetting 2" yields "2".
    std::vector<std::string> out;
    for (const std::string& e : h.log.entries)
        if (e.rfind("display:MoveLimitSetting ", 0) == 0)
            out.push_back(e.substr(std::string("display:MoveLimitSetting ").size()));
    return out;
}

// A stage without goals is cleared as soon as play begins, with the given moves left.
void ClearWithMovesLeft(MatchHarness& h, int moves, const std::string& board = "")
{
    Stage stage = OpenGoalStage(5, moves);
    stage.missionInfo.clear();
    h.StartStage(stage);
    if (!board.empty())
        h.SetBoardText(board);
    // Emptied after the set-up and before play begins, so that later counts of windows and shown
    // moves cover only what the clearing causes.
    h.log.Clear();
    h.Play();
    h.Step();
}

// Frames until GameClear, or -1 past maxFrames; the most bonus pieces seen at once on the way.
int StepUntilGameClear(MatchHarness& h, int maxFrames, int* mostBonus = nullptr)
{
    // The state is read before each step, so a match that is already clear returns 0. The check
    // after the loop catches a match that becomes clear on the very last step. Bonus pieces are
    // counted between steps, which records the largest number standing together.
    for (int f = 0; f < maxFrames; ++f) {
        if (h.match->m_MatchState == MatchState::GameClear)
            return f;
        if (mostBonus)
            *mostBonus = std::max(*mostBonus, CountKind(h, {ItemType::BonusBomb, ItemType::BonusCross}));
        h.Step();
    }
    return h.match->m_MatchState == MatchState::GameClear ? maxFrames : -1;
}

TEST(BonusTime, MovesLeftBecomeBonusPiecesThatBurstBeforeTheResult)
{
    MatchHarness h;
    ClearWithMovesLeft(h, 3);
    ASSERT_EQ(h.match->m_MatchState, MatchState::BonusTime);
    const int scoreBefore = h.match->GameScore;

    int mostBonus = 0;
    // 3600 frames is a minute of play, a limit that turns an endless bonus time into a failure.
    ASSERT_GE(StepUntilGameClear(h, 60 * 60, &mostBonus), 0) << "bonus time must end";

    EXPECT_EQ(mostBonus, 3) << "one bonus piece per move left, all standing before the first burst";
    EXPECT_EQ(ShownMoves(h), (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_EQ(h.match->m_CSD->limit_Move, 3) << "only the shown count runs down";
    EXPECT_EQ(h.match->GetSpecialItem(), nullptr) << "every special piece burst before the result";
    EXPECT_EQ(h.match->CreateCnt, 0);
    // The counter ends one above the number of bonus pieces: 4 for three moves here, 3 for two
    // moves in ACellBeingConvertedIsNotPickedAgain.
    EXPECT_EQ(h.match->BonusComboCnt, 4) << "each bonus piece burst once";
    EXPECT_GT(h.match->GameScore, scoreBefore);
    EXPECT_EQ(h.log.Count("windows:open game_result_window"), 1);
    EXPECT_EQ(PlayedCount(h, "create_bonus"), 3);
    EXPECT_EQ(PlayedCount(h, "bonus_time"), 1);
    EXPECT_EQ(PlayedCount(h, "clear_bgm"), 1);

    h.Advance(2.0f);
    EXPECT_EQ(h.log.Count("windows:open game_result_window"), 1) << "the result opens once";
}

TEST(BonusTime, NoMovesLeftPausesThenBurstsTheSpecialPiecesWithoutBonusMusic)
{
    MatchHarness h;
    ClearWithMovesLeft(h, 0, RedOnCheckerboard({{4, 4}}));
    ASSERT_EQ(h.match->m_MatchState, MatchState::BonusTime);
    ASSERT_EQ(h.match->GetSpecialItem(), nullptr);
    // Planted only after the board was seen to hold no special piece, so GetSpecialItem can report
    // no other one during the pause.
    h.Cell(4, 4)->GenItem(ItemType::Line_X, ColorType::RED, false, false);

    h.Advance(1.9f);
    EXPECT_EQ(h.match->m_MatchState, MatchState::BonusTime) << "two seconds' pause first";
    EXPECT_NE(h.match->GetSpecialItem(), nullptr);

    ASSERT_GE(StepUntilGameClear(h, 60 * 20), 0);
    EXPECT_EQ(h.match->GetSpecialItem(), nullptr);
    EXPECT_TRUE(ShownMoves(h).empty());
    EXPECT_EQ(PlayedCount(h, "bonus_time"), 0);
    EXPECT_EQ(PlayedCount(h, "clear_bgm"), 0);
    EXPECT_EQ(h.log.Count("windows:open game_result_window"), 1);
}

// Four moves are left but every cell holds a donut, so no move can be spent on a piece. Bonus time
// has to give up on them and still open the result once.
TEST(BonusTime, ABoardWithoutNormalPiecesStillEnds)
{
    MatchHarness h;
    std::string donuts;
    for (int y = 0; y < 9; ++y)
        donuts += "rD rD rD rD rD rD rD rD rD\n";
    // Nothing can become a bonus piece and nothing is left to burst.
    ClearWithMovesLeft(h, 4, donuts);
    ASSERT_EQ(h.match->m_MatchState, MatchState::BonusTime);

    ASSERT_GE(StepUntilGameClear(h, 60 * 20), 0);
    EXPECT_EQ(h.log.Count("windows:open game_result_window"), 1);
}

// The only normal piece is the r at column 4, row 4. If the second move picked it again while it
// was being converted, one burst would use up both moves and the combo count would stay below 3.
TEST(BonusTime, ACellBeingConvertedIsNotPickedAgain)
{
    MatchHarness h;
    std::string board;
    for (int y = 0; y < 9; ++y)
        board += y == 4 ? "rD rD rD rD r rD rD rD rD\n" : "rD rD rD rD rD rD rD rD rD\n";
    // One normal piece and two moves: the second move waits for the refill after the first burst.
    ClearWithMovesLeft(h, 2, board);
    ASSERT_EQ(h.match->m_MatchState, MatchState::BonusTime);

    ASSERT_GE(StepUntilGameClear(h, 60 * 30), 0);
    EXPECT_EQ(h.match->BonusComboCnt, 3) << "both moves became a bonus piece that burst";
}

struct ContinueCase {
    const char* name;
    int itemCount;
    int bombs;
    int rainbows;
};

class ContinueBonus : public ::testing::TestWithParam<ContinueCase> {};

TEST_P(ContinueBonus, PlacesItsPiecesThenCompletes)
{
    const ContinueCase& c = GetParam();
    MatchHarness h;
    h.StartStage(MatchHarness::PlainStage(5, 10));
    // The colours are noted by cell index beforehand, because the piece a bomb replaces is gone by
    // the time its colour is compared. An empty cell is noted as None.
    std::array<ColorType, 81> before{};
    for (Board* b : h.match->m_ListBoard)
        before[static_cast<std::size_t>(b->Index())] = b->m_item ? b->m_item->m_Color : ColorType::None;

    int completed = 0;
    h.match->Continue_BonusItem(c.itemCount, [&completed] { ++completed; });
    // With a count of 0 no piece flies, so completion may come at once and the early check is left
    // out.
    if (c.itemCount > 0) {
        h.Advance(0.5f);
        EXPECT_EQ(completed, 0) << "the pieces fly in first";
    }
    h.Advance(2.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(CountKind(h, {ItemType::Bomb}), c.bombs);
    EXPECT_EQ(CountKind(h, {ItemType::Rainbow}), c.rainbows);
    for (Board* b : h.match->m_ListBoard) {
        EXPECT_FALSE(b->IsItemBrusting || b->IsDropAnim) << "the cell is freed after the flight";
        if (b->m_item && b->m_item->m_ItemType == ItemType::Bomb) {
            EXPECT_EQ(b->m_item->m_Color, before[static_cast<std::size_t>(b->Index())])
                << "the bomb takes the colour of the piece it replaces";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, ContinueBonus,
    ::testing::Values(ContinueCase{"none", 0, 0, 0}, ContinueCase{"bomb", 1, 1, 0},
        ContinueCase{"bomb_and_rainbow", 2, 1, 1}),
    [](const ::testing::TestParamInfo<ContinueCase>& info) { return std::string(info.param.name); });

// Two pieces are requested from an empty board. The callback still has to come, once and within a
// single frame, as there is no flight to wait for.
TEST(ContinueBonus, CompletesWithoutANormalPiece)
{
    MatchHarness h;
    h.StartStage(MatchHarness::PlainStage(5, 10));
    for (Board* b : h.match->m_ListBoard)
        b->ItemDestroy();
    int completed = 0;
    h.match->Continue_BonusItem(2, [&completed] { ++completed; });
    h.Step();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(CountKind(h, {ItemType::Bomb, ItemType::Rainbow}), 0);
}

// A kind of None means that the item number places nothing. ownColour tells whether the new piece
// keeps the colour of the one it replaces; otherwise its colour is expected to be None.
struct AdCase {
    int item;
    ItemType kind;
    bool ownColour;
};

class AdReward : public ::testing::TestWithParam<AdCase> {};

TEST_P(AdReward, PlacesTheChosenPiece)
{
    const AdCase& c = GetParam();
    MatchHarness h;
    h.StartStage(MatchHarness::PlainStage(5, 10));
    std::array<ColorType, 81> before{};
    for (Board* b : h.match->m_ListBoard)
        before[static_cast<std::size_t>(b->Index())] = b->m_item ? b->m_item->m_Color : ColorType::None;

    h.match->AdReward_Item(c.item);
    h.Advance(1.0f);
    std::vector<Board*> placed;
    // The target cell is not known in advance, so whatever is no longer Normal is collected from
    // the whole board.
    for (Board* b : h.match->m_ListBoard)
        if (b->m_item && b->m_item->m_ItemType != ItemType::Normal)
            placed.push_back(b);
    if (c.kind == ItemType::None) {
        EXPECT_TRUE(placed.empty());
        // Leaves before the checks below, which read placed[0].
        return;
    }
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]->m_item->m_ItemType, c.kind);
    EXPECT_EQ(placed[0]->m_item->m_Color,
        c.ownColour ? before[static_cast<std::size_t>(placed[0]->Index())] : ColorType::None);
}

INSTANTIATE_TEST_SUITE_P(Items, AdReward,
    ::testing::Values(AdCase{0, ItemType::Line_X, true}, AdCase{2, ItemType::Line_C, true},
        AdCase{3, ItemType::Bomb, true}, AdCase{4, ItemType::Rainbow, false}, AdCase{5, ItemType::None, false},
        AdCase{-1, ItemType::None, false}));

} // namespace
