#include "tests/support/MatchHarness.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"

#include "engine/audio/RecordingAudioBackend.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A field of only the listed cells; every other cell is a hole.
Stage FieldOf(std::initializer_list<int> cells, int colours)
{
    Stage stage = MatchHarness::PlainStage(colours);
    for (Pannels& cell : stage.panels)
        cell.listinfo = {{PanelType::Default_Empty, 0, 0, std::nullopt}};
    for (int i : cells)
        stage.panels[static_cast<std::size_t>(i)].listinfo = {{PanelType::Default_Full, -1, 0, std::nullopt}};
    // A goal no shuffle finishes, so the stage goes on waiting after it.
    stage.isOrderNMission = true;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 99}};
    return stage;
}

// The 3 x 3 middle of the board, laid out without a possible move; a line piece in its centre.
const char* const kStuckMiddle =
    "# # # # # # # # #\n"
    "# # # # # # # # #\n"
    "# # # # # # # # #\n"
    "# # # r y g # # #\n"
    "# # # b p- r # # #\n"
    "# # # g y b # # #\n"
    "# # # # # # # # #\n"
    "# # # # # # # # #\n"
    "# # # # # # # # #\n";

} // namespace

TEST(Shuffle, RecoloursNormalPiecesUntilAMoveExists)
{
    MatchHarness h;
    h.StartStage(FieldOf({30, 31, 32, 39, 40, 41, 48, 49, 50}, 5));
    h.Play();
    h.SetBoardText(kStuckMiddle);
    h.Step(10);
    ASSERT_TRUE(h.match->ShufflingCheck()) << h.BoardText();
    h.log.Clear();
    h.audio->ClearCalls();

    h.match->SetMatchState(MatchState::Shuffling);
    EXPECT_EQ(h.log.IndexOf("display:ShufflingText"), 0);
    h.Advance(1.2f);

    EXPECT_EQ(h.match->m_MatchState, MatchState::Playing);
    // Matching found the shuffled board at rest and the steps ran on to the next wait.
    EXPECT_EQ(h.match->m_StepType, StepType::Wait);
    EXPECT_FALSE(h.match->ShufflingCheck());
    const std::vector<std::string> clips = h.audio->PlayedClips();
    EXPECT_NE(std::find(clips.begin(), clips.end(), "shuffle"), clips.end());
    Item* line = h.Cell(4, 4)->m_item;
    EXPECT_EQ(line->m_ItemType, ItemType::Line_X);
    EXPECT_EQ(line->m_Color, ColorType::PURPLE);
    for (Board* cell : h.match->m_ListBoard) {
        if (!cell->m_item)
            continue;
        EXPECT_FLOAT_EQ(cell->m_item->GetTransform().LocalScale().x, 1);
        if (cell->m_item->m_ItemType == ItemType::Normal) {
            EXPECT_TRUE(cell->FindMatchesAround().empty()) << h.BoardText();
        }
    }
}

TEST(Shuffle, FailsTheStageWhenNoMoveCanBeMade)
{
    MatchHarness h;
    // A 2 x 2 field: the start already fails it.
    h.StartStage(FieldOf({30, 31, 39, 40}, 5), 3);
    ASSERT_EQ(h.match->m_MatchState, MatchState::GameFail);
    h.log.Clear();

    // Shuffling a 2 x 2 field in play fails the same way, after the animation.
    h.missions->m_FailType = FailType::None;
    h.match->m_MatchState = MatchState::Playing;
    h.match->SetMatchState(MatchState::Shuffling);
    h.Advance(0.4f);
    EXPECT_EQ(h.match->m_MatchState, MatchState::Shuffling);
    h.Advance(1.0f);
    EXPECT_EQ(h.missions->m_FailType, FailType::ShufflingOver);
    EXPECT_EQ(h.match->m_StepType, StepType::Fail);
    EXPECT_EQ(h.match->m_MatchState, MatchState::GameFail);
    EXPECT_GE(h.log.IndexOf("windows:open game_over_window"), 0);
}

TEST(BoardText, ReadsBackWhatWasWritten)
{
    MatchHarness h;
    h.StartStage(MatchHarness::PlainStage());
    const std::string text =
        "r y- g| b+ p* o% _@ _D _S\n"
        "rJ _T _? gC _M _G _K _X _B\n"
        "_1 _2 _3 _4 _5 _6 . r y\n"
        "r y g b p r y g b\n"
        "g b p r y g b p r\n"
        "p r y g b p r y g\n"
        "y g b p r y g b p\n"
        "b p r y g b p r y\n"
        "r y g b p r y g b\n";
    h.SetBoardText(text);
    EXPECT_EQ(h.BoardText(), text);
}
