#include "tests/game/match/MoveTestSupport.h"

#include "tests/support/EngineHarness.h"
#include "tests/support/FrameCapture.h"
#include "tests/support/ScratchFolder.h"

#include "game/board/Board.h"
#include "game/core/GameManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/match/MatchManager.h"
#include "game/match/StageScene.h"
#include "game/ui/TutorialManager.h"

#include "engine/device/Device.h"
#include "engine/io/Resources.h"
#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

// The game scene from its template on a first run: stage 1 starts, play begins, and a
// finger's drag across two pieces makes a move.
TEST(StageScene, OpensTheFirstStageAndADragMakesAMove)
{
    EngineHarness h(640, 1136, 5);
    // Progress goes to a folder of the test's own.
    const fs::path data = testing_support::ScratchFolder();
    engine::Device::SetDataFolder(data);
    SecurityPlayerPrefs::Init({"scenekeyphrase0123456789abcdef", "SceneValuePhrase0123456789abcdefgh", "sc3neSlt"},
        data / "preferences.json");
    fs::path previous = engine::Resources::Root();
    engine::Resources::SetRoot(THREEMATCH_RES_DIR);
    FrameCapture capture{h};
    const fs::path art = (fs::path(THREEMATCH_TEST_DATA) / ".." / ".." / "assets" / "atlases" / "board").lexically_normal();
    engine::Atlas::Register(engine::Atlas::LoadFolder(capture.Renderer().Handle(), "board", art.string(), 1.0f));
    engine::Atlas::Register(
        engine::Atlas::LoadFolder(capture.Renderer().Handle(), "effect", (art / ".." / "effect").lexically_normal().string(), 1.0f));

    ASSERT_TRUE(StageScene::Build(h.Scene()));
    MatchManager* match = MatchManager::Instance();
    ASSERT_NE(match, nullptr);
    // The start-up runs first (the first run goes straight into stage 1); play begins when the
    // goals window closes after 3 s.
    for (int f = 0; f < 400 && !(match->m_CSD && match->m_MatchState == MatchState::Playing && match->m_StepType == StepType::Wait); ++f)
        h.Step();
    ASSERT_NE(match, nullptr);
    ASSERT_TRUE(match->m_CSD.has_value()) << "stage 1 did not load";
    EXPECT_EQ(match->m_MatchState, MatchState::Playing);
    EXPECT_EQ(match->m_StepType, StepType::Wait);

    // The first stage opens with its tutorial, whose dimming holds the cells it does not open.
    ASSERT_TRUE(TutorialManager::Instance() && TutorialManager::Instance()->isTutorial);
    TutorialManager::Instance()->OnClick_Skip();
    std::vector<Swap> swaps = AcceptedSwaps(match->m_ListBoard);
    ASSERT_FALSE(swaps.empty());
    const Swap s = swaps.front();
    const engine::Camera* camera = GameManager::Instance()->m_matchCamera;
    int moves = match->m_CSD->limit_Move;
    h.Press(match->GetBoard(s.ax, s.ay)->GetBoardPos(), camera);
    h.Move(match->GetBoard(s.bx, s.by)->GetBoardPos(), camera);
    h.Release(match->GetBoard(s.bx, s.by)->GetBoardPos(), camera);
    for (int f = 0; f < 60 && match->isSwitching; ++f)
        h.Step();
    EXPECT_EQ(match->m_CSD->limit_Move, moves - 1);
    h.Step(3);
    capture.Save("stage_1_matching.png");
    for (int f = 0; f < 900 && match->m_StepType != StepType::Wait; ++f)
        h.Step();
    EXPECT_EQ(match->m_StepType, StepType::Wait);
    capture.Save("stage_1_after_a_move.png");
    engine::Atlas::Unregister("board");
    engine::Atlas::Unregister("effect");
    engine::Resources::SetRoot(previous);
    SecurityPlayerPrefs::Shutdown();
    engine::Device::ResetDataFolder();
}
