/*
 * Drives a match from stage start to failure, clear, restart and exit, and checks its state, the
 * saved failure counts and the log of calls to display, windows and analytics. The harness's
 * recorders write to one log in call order, and several tests clear it just before the action, so
 * what remains comes from that action alone. Where easing is tested, the failure count is saved
 * before StartStage, because the start reads it. Some flags and counters are static and outlive a
 * harness, so a test that changes them has to see them reset.
 */
#include "tests/game/match/MoveTestSupport.h"
#include "tests/support/MatchHarness.h"
#include "tests/support/RecordingInGameDisplay.h"
#include "tests/support/RecordingTutorial.h"
#include "tests/support/RecordingWindowManager.h"

#include "game/board/Board.h"
#include "game/board/GravityDisplayer.h"
#include "game/board/Item.h"
#include "game/board/items/DonutItem.h"
#include "game/board/panels/IceCreamPanel.h"
#include "game/core/DataManager.h"
#include "game/core/Debug.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"
#include "game/match/steps/BaseStep.h"
#include "game/match/steps/MatchingStep.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Reads the record, changes one field and saves it whole, so the stage's other saved values stay
// as they were.
void SetFailCount(int stage, int failCount)
{
    StageSaveData record = GameData().SSD_GetData(stage);
    record.FailCount = failCount;
    GameData().SSD_Save(stage, record);
}

int FailCount(int stage)
{
    return GameData().SSD_GetData(stage).FailCount;
}

bool Played(const MatchHarness& h, const std::string& clip)
{
    const std::vector<std::string> clips = h.audio->PlayedClips();
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
}

// Every piece on the board stands in no match.
bool NoReadyMatch(MatchHarness& h)
{
    // An empty cell counts as having no match, so tests that need a full board check m_item
    // themselves.
    for (Board* cell : h.match->m_ListBoard)
        if (cell->m_item && !cell->FindMatchesAround().empty())
            return false;
    return true;
}

// A field of only the listed cells; every other cell is a hole.
Stage FieldOf(std::initializer_list<int> cells, int colours)
{
    // Makes every cell a hole first, then gives the listed ones Default_Full, replacing the panel
    // list each time instead of adding to it. An index is x + 9 * y, so 30 is (3, 3).
    Stage stage = MatchHarness::PlainStage(colours);
    for (Pannels& cell : stage.panels)
        cell.listinfo = {{PanelType::Default_Empty, 0, 0, std::nullopt}};
    for (int i : cells)
        stage.panels[static_cast<std::size_t>(i)].listinfo = {{PanelType::Default_Full, -1, 0, std::nullopt}};
    return stage;
}

} // namespace

TEST(MatchStart, StartGameRunsItsStepsInOrder)
{
    MatchHarness h;
    // A piece of an earlier attempt, which the stage start must take back.
    h.StartStage(MatchHarness::PlainStage());
    Item* earlier = h.Cell(4, 4)->m_item;
    ASSERT_NE(earlier, nullptr);
    // Set to the opposite of what the start must leave behind, so the check below cannot pass by
    // chance.
    GravityDisplayer::UseDefaultGravity = false;
    h.log.Clear();

    Stage stage = MatchHarness::PlainStage(4, 17);
    h.match->m_StageIndex = 3;
    h.match->StartGame(stage);

    const std::vector<std::string> expected = {
        "display:ScoreUpdate 0",
        "display:UI_Init",
        "display:MoveLimitSetting 17",
        "windows:open mission_window",
        "mission window:MissioninfoSetting",
        "reward box:ReStart",
        "analytics:Log_Retention_Play",
    };
    // Compares the whole log, so an extra call or a changed order fails just as a missing one
    // does.
    EXPECT_EQ(h.log.entries, expected);
    EXPECT_EQ(h.match->m_MatchState, MatchState::PrepareGame);
    EXPECT_EQ(h.match->m_StepType, StepType::Wait);
    EXPECT_TRUE(h.match->IsPlaytimeChk);
    EXPECT_TRUE(GravityDisplayer::UseDefaultGravity);
    ASSERT_TRUE(h.match->m_CSD.has_value());
    // No gravity in the stage: every cell was given the default direction.
    EXPECT_EQ(h.match->m_CSD->DropDirs->size(), 81u);
    EXPECT_EQ(h.match->m_AppearColor,
        (std::vector<ColorType>{ColorType::RED, ColorType::YELLOW, ColorType::GREEN, ColorType::BLUE}));
    EXPECT_TRUE(h.field->ActiveSelf());
    // The starting pieces are placed at once, each a fresh one.
    for (Board* cell : h.match->m_ListBoard)
        ASSERT_NE(cell->m_item, nullptr);
    // The earlier piece may have been dealt out again, so it must be active if a cell holds it now
    // and inactive if none does. Reading it here relies on pieces outliving the restart.
    EXPECT_TRUE(earlier->GetObject().ActiveSelf() == (earlier->m_Board && earlier->m_Board->m_item == earlier));

    h.Step(2);
    EXPECT_TRUE(Played(h, "play_bgm1") || Played(h, "play_bgm2"));
    EXPECT_TRUE(NoReadyMatch(h));
}

TEST(MatchStart, StageByNumberClosesTheWindowsFirst)
{
    MatchHarness h;
    h.StartStage(1);
    ASSERT_GE(h.log.entries.size(), 2u);
    EXPECT_EQ(h.log.entries[0], "windows:CloseAll");
    EXPECT_EQ(h.match->m_StageIndex, 1);
    EXPECT_EQ(h.match->m_MatchState, MatchState::PrepareGame);
}

TEST(MatchStart, FilledBoardHasNoReadyMatchAndAMoveOverManySeeds)
{
    MatchHarness h;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        // The seed is set before the stage starts, because the fill draws its colours then. The
        // colour count follows the seed: 1 gives 5, 2 gives 6 and 3 gives 4, so each count gets 20
        // of the 60 seeds.
        engine::Random::Seed(seed);
        const int colours = 4 + static_cast<int>(seed % 3);
        h.StartStage(MatchHarness::PlainStage(colours));
        SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(colours) + " colours");
        ASSERT_EQ(h.match->m_MatchState, MatchState::PrepareGame);
        for (Board* cell : h.match->m_ListBoard)
            ASSERT_NE(cell->m_item, nullptr);
        EXPECT_TRUE(NoReadyMatch(h)) << h.BoardText();
        // A true result would mean that the board offers no move and needs a shuffle.
        EXPECT_FALSE(h.match->ShufflingCheck()) << h.BoardText();
    }
}

TEST(MatchStart, FixedColoursStayAndRingSourcesAvoidTheRingColour)
{
    MatchHarness h;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::Seed(seed);
        Stage stage = MatchHarness::PlainStage(4);
        // Three fixed reds in a row stand in a match the fill must leave alone.
        for (int x = 0; x < 3; ++x)
            stage.colors[static_cast<std::size_t>(x + 9 * 6)] = ColorType::RED;
        // A yellow ring on (5, 4): its source above must not hold yellow.
        stage.panels[5 + 9 * 4].listinfo.push_back({PanelType::Ring, static_cast<int>(ColorType::YELLOW), 0, std::nullopt});
        h.StartStage(stage);
        SCOPED_TRACE("seed " + std::to_string(seed));
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(h.Cell(x, 6)->m_item->m_Color, ColorType::RED);
        EXPECT_NE(h.Cell(5, 3)->m_item->m_Color, ColorType::YELLOW) << h.BoardText();
        // The three fixed reds are passed over, as they match on purpose. Their neighbours are
        // not: a red at (3, 6) would join the row and be reported from its own cell.
        for (Board* cell : h.match->m_ListBoard) {
            if (cell->Y == 6 && cell->X < 3)
                continue;
            EXPECT_TRUE(cell->FindMatchesAround().empty()) << cell->X << "," << cell->Y << "\n" << h.BoardText();
        }
    }
}

TEST(MatchStart, ABoardOfOneColourEndsItsChainWithinTheBound)
{
    // The loader refuses such a stage; a board that still ends up so must not run for ever.
    EXPECT_NE(MatchHarness::PlainStage(1).Validate(), std::nullopt);
    // What one run leaves behind: the frames spent matching, the number of log lines about a cut
    // chain, and whether the match left the matching step.
    struct Run {
        int frames;
        int lines;
        bool rested;
    };
    auto play = [](int bound) {
        // The bound is static and shared by all matches, so it is set to 60 again at the end of
        // the run; otherwise the 4 of the last run would reach later tests.
        MatchingStep::MaxChainPasses = bound;
        MatchHarness h;
        h.StartStage(OpenGoalStage(3));
        h.Play();
        h.Step();
        // The stage starts with three colours, since a stage of one is refused. Only then are the
        // draw list and every piece turned red, so the refill is red too and matches again.
        h.match->m_AppearColor = {ColorType::RED};
        for (Board* cell : h.match->m_ListBoard)
            cell->m_item->SetColor(ColorType::RED);
        std::vector<std::string> lines;
        Util::Debug::bLogError = true;
        engine::Log::SetEnabled(engine::Log::Level::Error, true);
        // The sink holds a reference to the local lines, so it must be removed before the lambda
        // returns, or a later log line would write to a vector that is gone.
        engine::Log::SetSink([&](engine::Log::Level, const std::string& line) { lines.push_back(line); });
        h.Drag(4, 4, 5, 4);
        h.FinishSwap();
        int frames = 0;
        // The frame limit ends the unbounded run: after 60 * 120 = 7200 frames the step is still
        // Matching, and rested comes out false.
        while (h.match->m_StepType == StepType::Matching && frames < 60 * 120) {
            h.Step();
            ++frames;
        }
        engine::Log::SetSink({});
        Util::Debug::bLogError = false;
        MatchingStep::MaxChainPasses = 60;
        const auto cut = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("a chain passed") != std::string::npos;
        });
        return Run{frames, static_cast<int>(cut), h.match->m_StepType != StepType::Matching};
    };
    // Unbounded, the refill keeps matching for good; cut after a few passes, the move ends.
    const Run free = play(1000000);
    EXPECT_FALSE(free.rested) << free.frames;
    EXPECT_EQ(free.lines, 0);
    const Run cut = play(4);
    EXPECT_TRUE(cut.rested);
    EXPECT_EQ(cut.lines, 1);
    EXPECT_LT(cut.frames, 600);
}

TEST(MatchStart, StageWithoutAnyMoveFailsCleanly)
{
    MatchHarness h;
    // A 2 x 2 field never holds a line of three, so no recolouring gives a move.
    h.StartStage(FieldOf({30, 31, 39, 40}, 4), 7);
    // The stage fails during its start, before any move, and the failure still counts twice: in
    // the attempt's CountineFail and in the saved record of stage 7.
    EXPECT_EQ(h.missions->m_FailType, FailType::ShufflingOver);
    EXPECT_EQ(h.match->m_StepType, StepType::Fail);
    EXPECT_EQ(h.match->m_MatchState, MatchState::GameFail);
    EXPECT_GE(h.log.IndexOf("windows:open game_over_window"), 0);
    EXPECT_EQ(h.match->CountineFail, 1);
    EXPECT_EQ(FailCount(7), 1);
    // The four pieces are still there and the game goes on running frames.
    for (int i : {30, 31, 39, 40})
        EXPECT_NE(h.match->m_ListBoard[static_cast<std::size_t>(i)]->m_item, nullptr);
    h.Step(5);
}

struct EasingCase {
    const char* name;
    int failCount;
    int colours;
    // A colour the stage protects (a colour mission or a ring); 0 for none.
    int orderColour;
    int ringColour;
    int crackerColour;
    // The order matters: once easing applies, the last colour is the one made rarer.
    std::vector<int> expectedColours;
    // In the table this is one less than the failure count from four failures on (4 gives 3, 9
    // gives 8, 11 gives 10) and 0 at three.
    int expectedProb;
};

class ColourEasing : public testing::TestWithParam<EasingCase> {};

TEST_P(ColourEasing, AfterRepeatedFailures)
{
    const EasingCase& c = GetParam();
    MatchHarness h;
    // Has to come before StartStage, which works out the colours and the easing from the saved
    // count.
    SetFailCount(5, c.failCount);
    Stage stage = MatchHarness::PlainStage(c.colours);
    if (c.orderColour) {
        stage.isOrderNMission = true;
        stage.missionInfo.push_back({MissionType::OrderN, static_cast<MissionKind>(c.orderColour), 10});
    }
    // Panels 40 and 41 are (4, 4) and (5, 4), so a ring and a cracker would not share a cell.
    if (c.ringColour)
        stage.panels[40].listinfo.push_back({PanelType::Ring, c.ringColour, 0, std::nullopt});
    if (c.crackerColour)
        stage.panels[41].listinfo.push_back({PanelType::Cracker, c.crackerColour, 0, std::nullopt});
    h.StartStage(stage, 5);

    std::vector<int> colours;
    for (ColorType colour : h.match->m_AppearColor)
        colours.push_back(static_cast<int>(colour));
    EXPECT_EQ(colours, c.expectedColours);
    EXPECT_EQ(h.match->m_CrazyColorProb, c.expectedProb);
}

// In RingColourIsNeverRemovedOrEased, nine failures remove a colour, but the ring protects 6, so 5
// goes; 4 is then the highest colour left to ease and moves to the end, giving {1, 2, 3, 6, 4}.
// Four colours are the floor: a stage that has only four loses none at nine failures.
INSTANTIATE_TEST_SUITE_P(Table, ColourEasing,
    testing::Values(
        EasingCase{"ThreeFailuresChangeNothing", 3, 6, 0, 0, 0, {1, 2, 3, 4, 5, 6}, 0},
        EasingCase{"FourFailuresEaseTheHighest", 4, 6, 0, 0, 0, {1, 2, 3, 4, 5, 6}, 3},
        EasingCase{"ColourMissionIsNeverEased", 4, 6, 6, 0, 0, {1, 2, 3, 4, 6, 5}, 3},
        EasingCase{"NineFailuresRemoveOneOfSix", 9, 6, 0, 0, 0, {1, 2, 3, 4, 5}, 8},
        EasingCase{"NineFailuresKeepFourColours", 9, 4, 0, 0, 0, {1, 2, 3, 4}, 8},
        EasingCase{"RingColourIsNeverRemovedOrEased", 9, 6, 0, 6, 0, {1, 2, 3, 6, 4}, 8},
        EasingCase{"CrackerColourIsNeverEased", 4, 6, 0, 0, 6, {1, 2, 3, 4, 6, 5}, 3},
        EasingCase{"ElevenFailuresHideTheColour", 11, 5, 0, 0, 0, {1, 2, 3, 4}, 10}),
    [](const testing::TestParamInfo<EasingCase>& info) { return info.param.name; });

TEST(MatchStart, EasedColourNeverAppearsFromElevenFailures)
{
    MatchHarness h;
    SetFailCount(2, 11);
    h.StartStage(MatchHarness::PlainStage(6), 2);
    // Orange is gone and purple is left out of every draw, the fill's recolouring included.
    ASSERT_EQ(h.match->m_AppearColor.back(), ColorType::PURPLE);
    for (Board* cell : h.match->m_ListBoard) {
        EXPECT_NE(cell->m_item->m_Color, ColorType::PURPLE);
        EXPECT_NE(cell->m_item->m_Color, ColorType::ORANGE);
    }
    // Many draws are needed to tell an absent colour from a rare one: at a chance of one in a
    // hundred, 500 draws would miss it in fewer than one run in a hundred.
    for (int i = 0; i < 500; ++i)
        ASSERT_NE(h.match->GetRandomColor(), ColorType::PURPLE);
}

TEST(MatchStart, FailuresRaiseTheRecordAndAClearEndsTheEasing)
{
    MatchHarness h;
    h.StartStage(MatchHarness::PlainStage(6), 4);
    // From the second pass on the state is already GameFail, yet each call has to count as a
    // failure of its own.
    for (int i = 0; i < 4; ++i) {
        h.missions->m_FailType = FailType::Limit_Move;
        h.match->SetMatchState(MatchState::GameFail);
    }
    EXPECT_EQ(FailCount(4), 4);
    h.StartStage(MatchHarness::PlainStage(6), 4);
    EXPECT_EQ(h.match->m_CrazyColorProb, 3);
    // The clear sets the saved count back to 0, so the next start finds nothing to ease.
    h.match->SetMatchState(MatchState::GameClear);
    EXPECT_EQ(FailCount(4), 0);
    h.StartStage(MatchHarness::PlainStage(6), 4);
    EXPECT_EQ(h.match->m_CrazyColorProb, 0);
}

struct FailCase {
    const char* name;
    FailType cause;
    int continuesBefore;
    const char* window;
    // The text logged for the continue window's SetUI: the kind of offer, then the count that
    // includes this failure.
    const char* offer;
};

class FailWindows : public testing::TestWithParam<FailCase> {};

TEST_P(FailWindows, OpenByCauseAndCount)
{
    const FailCase& c = GetParam();
    MatchHarness h;
    h.StartStage(MatchHarness::PlainStage(), 9);
    h.match->CountineFail = c.continuesBefore;
    h.missions->m_FailType = c.cause;
    h.log.Clear();
    h.match->SetMatchState(MatchState::GameFail);

    std::vector<std::string> expected;
    // Tests the first character, so an empty text adds no expected entry.
    if (*c.window)
        expected.push_back(std::string("windows:open ") + c.window);
    if (*c.offer)
        expected.push_back(std::string("continue window:SetUI ") + c.offer);
    EXPECT_EQ(h.log.entries, expected);
    EXPECT_EQ(h.match->CountineFail, c.continuesBefore + 1);
    // The saved count rises by one whatever the cause and however many failures the attempt
    // already had.
    EXPECT_EQ(FailCount(9), 1);
}

// The offer grows over the first three failures and then stays: the fourth still gets
// MovePlus_Item2, while its number goes on to 4. TimeBombOver follows the same steps with its own
// offers.
INSTANTIATE_TEST_SUITE_P(Table, FailWindows,
    testing::Values(FailCase{"MovesFirst", FailType::Limit_Move, 0, "game_continue_window", "MovePlus 1"},
        FailCase{"MovesSecond", FailType::Limit_Move, 1, "game_continue_window", "MovePlus_Item1 2"},
        FailCase{"MovesThird", FailType::Limit_Move, 2, "game_continue_window", "MovePlus_Item2 3"},
        FailCase{"MovesFourth", FailType::Limit_Move, 3, "game_continue_window", "MovePlus_Item2 4"},
        FailCase{"BombFirst", FailType::TimeBombOver, 0, "game_continue_window", "Bomb_MovePlus 1"},
        FailCase{"BombSecond", FailType::TimeBombOver, 1, "game_continue_window", "Bomb_MovePlus_Item1 2"},
        FailCase{"BombSixth", FailType::TimeBombOver, 5, "game_continue_window", "Bomb_MovePlus_Item2 6"},
        FailCase{"NoMoveLeft", FailType::ShufflingOver, 0, "game_over_window", ""},
        FailCase{"NoCause", FailType::None, 0, "", ""}),
    [](const testing::TestParamInfo<FailCase>& info) { return info.param.name; });

TEST(MatchStart, FailureCountsEvenWithoutAContinueWindow)
{
    MatchHarness h;
    h.StartStage(MatchHarness::PlainStage(), 9);
    // With the window refused there is nothing to fill in, so SetUI must not be logged, but both
    // counts still rise.
    h.windows->refused.insert(WindowIds::game_continue_window);
    h.missions->m_FailType = FailType::Limit_Move;
    h.match->SetMatchState(MatchState::GameFail);
    EXPECT_GE(h.log.IndexOf("windows:refused game_continue_window"), 0);
    EXPECT_EQ(h.log.IndexOf("continue window:"), -1);
    EXPECT_EQ(h.match->CountineFail, 1);
    EXPECT_EQ(FailCount(9), 1);
}

TEST(MatchStart, ClearStopsMusicReportsAndOpensTheResult)
{
    MatchHarness h;
    Stage stage = MatchHarness::PlainStage();
    stage.scoreStar2 = 1000;
    stage.scoreStar3 = 3000;
    SetFailCount(6, 5);
    h.StartStage(stage, 6);
    // 1500 lies between the second star at 1000 and the third at 3000, hence the 2 in the
    // Stage_Star entry.
    h.match->GameScore = 1500;
    h.match->CountineFail = 1;
    // The middle count is 0 and leaves no entry; the 2 and the 1 are reported as CashItem_H and
    // CashItem_L.
    h.display->m_cashUseCnt = {2, 0, 1};
    h.log.Clear();
    h.match->SetMatchState(MatchState::GameClear);

    const std::vector<std::string> expected = {
        "analytics:Stage_Play 6 1",
        "analytics:Stage_Clear 6 1 1",
        "analytics:Stage_Continue 6 1",
        "analytics:Stage_Score 6 1500",
        "analytics:Stage_Star 6 2",
        "analytics:CashItem_H 6 2",
        "analytics:CashItem_L 6 1",
        "analytics:Stage_PlayTime 6 0",
        "windows:open game_result_window",
    };
    EXPECT_EQ(h.log.entries, expected);
    EXPECT_EQ(FailCount(6), 0);
    EXPECT_FALSE(SoundManager::Instance().isBGMPlaying());
}

TEST(MatchStart, PlayTimeIsNotReportedAfterThePause)
{
    MatchHarness h;
    h.StartStage(MatchHarness::PlainStage(), 2);
    h.engine.AppPause(true);
    // Cleared after the pause, so whatever the pause itself reported is left out and only a second
    // report would show.
    h.log.Clear();
    h.match->PlayTimeCheck();
    EXPECT_TRUE(h.log.entries.empty());
}

TEST(MatchStart, MissingOrRefusedStageGoesBackToTheWorldMapWithANotice)
{
    for (bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "missing");
        MatchHarness h;
        // A valid stage runs first, so the field is shown and the return to the world map is a
        // real change.
        h.StartStage(MatchHarness::PlainStage(), 1);
        h.log.Clear();
        if (refused) {
            Stage broken = MatchHarness::PlainStage();
            // With no colour allowed to appear, the stage is refused, although its number plays no
            // part here.
            broken.appearColor.assign(6, false);
            h.match->StartGame(broken);
        } else {
            h.match->StartGame(9999);
        }
        h.Step(2);
        EXPECT_EQ(h.game->GetGameState(), GAMESTATE::WorldMap);
        EXPECT_FALSE(h.field->ActiveSelf());
        EXPECT_GE(h.log.IndexOf("windows:open notice_window"), 0);
        EXPECT_GE(h.log.IndexOf("notice window:"), 0);
        EXPECT_EQ(h.log.IndexOf("windows:open mission_window"), -1);
    }
}

TEST(MatchStart, StageDataThatFeedsItselfIsRefused)
{
    MatchHarness h;
    Stage stage = MatchHarness::PlainStage();
    // Each direction names the side a cell is fed from. The four cells changed below feed each
    // other in a ring: (0, 0) from (1, 0), that from (1, 1), that from (0, 1), and that from (0,
    // 0) again, so no new piece could ever enter it.
    stage.isUseGravity = true;
    stage.DropDirs = std::vector<std::vector<DROP_DIR>>(81, {DROP_DIR::U});
    // (0, 0) is fed from its right, (1, 0) from below, (1, 1) from its left and (0, 1) from above.
    (*stage.DropDirs)[0] = {DROP_DIR::R};
    (*stage.DropDirs)[1] = {DROP_DIR::D};
    (*stage.DropDirs)[10] = {DROP_DIR::L};
    (*stage.DropDirs)[9] = {DROP_DIR::U};
    h.match->StartGame(stage);
    EXPECT_EQ(h.game->GetGameState(), GAMESTATE::WorldMap);
    EXPECT_GE(h.log.IndexOf("windows:open notice_window"), 0);
}

TEST(MatchStart, StartFromJsonText)
{
    MatchHarness h;
    Stage stage = MatchHarness::PlainStage(3, 12);
    // The move limit of 12 has to survive being written to text and read back; text that cannot be
    // parsed returns false.
    EXPECT_TRUE(h.StartStageJson(DataManager::Serialize(stage)));
    EXPECT_EQ(h.match->m_CSD->limit_Move, 12);
    EXPECT_FALSE(h.StartStageJson("{ not a stage"));
}

TEST(MatchStart, RestartCancelsWhatThePreviousAttemptStarted)
{
    MatchHarness h;
    h.StartStage(MatchHarness::PlainStage());
    h.Play();
    h.Step();
    // Leftovers of the first attempt: a running swap, a delayed call and a tween on pieces,
    // an ability hold, a tutorial seed and a subscriber of the swap event.
    int staleCalls = 0;
    Item* a = h.Cell(0, 0)->m_item;
    Item* b = h.Cell(1, 0)->m_item;
    // No frame runs between here and the restart, so the swap and the delayed calls are still
    // pending when the stage starts again.
    h.match->Switching(a, b);
    ASSERT_TRUE(h.match->isSwitching);
    h.Cell(3, 3)->Invoke([&staleCalls] { ++staleCalls; }, 0.2f);
    h.Cell(3, 3)->m_item->Invoke([&staleCalls] { ++staleCalls; }, 0.2f);
    MatchManager::SwitchingApply.Add([&staleCalls] { ++staleCalls; });
    // From here on, values are set that a fresh start must not keep. All but SpecialEffect are
    // static, so they would carry over even into another harness unless the start resets them.
    h.match->SpecialEffect = 2;
    BaseStep::isItemStep = true;
    MatchingStep::MatchBrust = true;
    Board::ListSeed = {ColorType::RED};
    Board::IsTutorialSeed = true;
    DonutItem::m_Count = 3;
    IceCreamPanel::m_Count = 2;

    h.StartStage(MatchHarness::PlainStage(4, 30));
    EXPECT_EQ(DonutItem::m_Count, 0);
    EXPECT_EQ(IceCreamPanel::m_Count, 0);
    EXPECT_FALSE(h.match->isSwitching);
    EXPECT_EQ(h.match->SpecialEffect, 0);
    EXPECT_FALSE(BaseStep::isItemStep);
    EXPECT_FALSE(MatchingStep::MatchBrust);
    EXPECT_TRUE(Board::ListSeed.empty());
    EXPECT_FALSE(Board::IsTutorialSeed);
    EXPECT_EQ(Item::Swap_A, nullptr);
    EXPECT_EQ(MatchManager::SwitchingApply.Count(), 0u);
    h.Play();
    // One second is well past the 0.2 second delays, so a call that was not cancelled would have
    // raised staleCalls by now.
    h.Advance(1.0f);
    EXPECT_EQ(staleCalls, 0);
    EXPECT_EQ(h.match->m_CSD->limit_Move, 30);
    // Cell and piece must point at each other; a leftover of the broken swap could show as a piece
    // that names another cell.
    for (Board* cell : h.match->m_ListBoard) {
        ASSERT_NE(cell->m_item, nullptr);
        EXPECT_EQ(cell->m_item->m_Board, cell);
    }
}

TEST(MatchStart, EndGameLeavesForTheWorldMapAndStopsTheAttempt)
{
    MatchHarness h;
    h.tutorial->hasTutorial = true;
    h.StartStage(MatchHarness::PlainStage());
    h.Play();
    // Has to succeed first, so that EndGame has a tutorial to end.
    ASSERT_TRUE(h.match->TutorialCheck());
    int staleCalls = 0;
    h.Cell(2, 2)->m_item->Invoke([&staleCalls] { ++staleCalls; }, 0.1f);
    h.match->Switching(h.Cell(0, 0)->m_item, h.Cell(0, 1)->m_item);
    h.match->SpecialEffect = 1;
    h.match->EndGame();
    // Outlasts the 0.1 second delay set above, so a call that survived EndGame would be counted.
    h.Advance(0.5f);
    EXPECT_GE(h.log.IndexOf("tutorial:Tutorial_End"), 0);
    EXPECT_EQ(h.game->GetGameState(), GAMESTATE::WorldMap);
    EXPECT_FALSE(h.field->ActiveSelf());
    EXPECT_EQ(staleCalls, 0);
    EXPECT_FALSE(h.match->isSwitching);
    EXPECT_EQ(h.match->SpecialEffect, 0);
}

namespace {

// A step that hands on to another step as soon as it becomes current.
class HandOnStep : public BaseStep {
public:
    // trace is kept by reference, so both steps of the test write to one list, which must outlive
    // their last Step_Play.
    HandOnStep(StepType next, std::vector<std::string>& trace) : next(next), trace(trace) {}
    void Step_Play() override
    {
        trace.push_back("play " + std::string(engine::EnumName(next).value_or("?")));
        // Plays the next step before it returns, so the line after it is written only when the
        // rest of the chain is done, and it names the step where the chain ended.
        MatchManager::Instance()->SetStep(next);
        trace.push_back("after " + std::string(engine::EnumName(MatchManager::Instance()->m_StepType).value_or("?")));
    }
    StepType next;
    std::vector<std::string>& trace;
};

} // namespace

TEST(MatchStart, SetStepRunsTheNewStepBeforeReturning)
{
    MatchHarness h;
    std::vector<std::string> trace;
    h.match->m_DicStep[StepType::TimeBomb] = std::make_unique<HandOnStep>(StepType::IceCream, trace);
    h.match->m_DicStep[StepType::IceCream] = std::make_unique<HandOnStep>(StepType::Wait, trace);
    // The real wait step would start a shuffle on this empty board.
    h.match->m_DicStep[StepType::Wait] = std::make_unique<BaseStep>();
    // TimeBomb writes "play IceCream" and IceCream writes "play Wait"; Wait hands on to nothing
    // and the calls unwind, so both "after" lines name Wait.
    h.match->SetStep(StepType::TimeBomb);
    trace.push_back("caller sees " + std::string(engine::EnumName(h.match->m_StepType).value_or("?")));
    const std::vector<std::string> expected = {"play IceCream", "play Wait", "after Wait", "after Wait", "caller sees Wait"};
    EXPECT_EQ(trace, expected);
    // The outer SetStep calls must not put their own step back as they return.
    EXPECT_EQ(h.match->m_Step, h.match->m_DicStep[StepType::Wait].get());
}

TEST(MatchStart, CellLookupStopsAtTheEdge)
{
    MatchHarness h;
    // Each coordinate needs its own bound: x + 9 * y turns (9, 0) into 9, a valid index that
    // belongs to (0, 1). The last cell, (8, 8), is 8 + 9 * 8 = 80.
    EXPECT_EQ(h.match->GetBoard(-1, 0), nullptr);
    EXPECT_EQ(h.match->GetBoard(9, 0), nullptr);
    EXPECT_EQ(h.match->GetBoard(0, 9), nullptr);
    ASSERT_EQ(h.match->m_ListBoard.size(), 81u);
    EXPECT_EQ(h.match->GetBoard(8, 8), h.match->m_ListBoard[80]);
}
