#include "bench/GameScene.h"

#include "bench/BenchStage.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/core/GameManager.h"
#include "game/match/StageScene.h"
#include "game/ui/LabelTextSetter.h"

#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/render/Atlas.h"

#include <algorithm>
#include <filesystem>
#include <ctime>
#include <string>
#include <system_error>

#include <unistd.h>
#include <utility>

namespace {

std::filesystem::path BenchDataFolder()
{
    return std::filesystem::temp_directory_path() / ("threematch-bench-data-" + std::to_string(getpid()));
}

void Prepare(GameScene& s, bool draw)
{
    // Progress the bench makes stays out of the player's own, and every scene starts as a new
    // player: what an earlier run or another bench left (the consent, progress) changes a move.
    std::error_code ignored;
    std::filesystem::remove_all(BenchDataFolder(), ignored);
    engine::Device::SetDataFolder(BenchDataFolder());
    engine::Resources::SetRoot(THREEMATCH_RES_DIR);
    // Labels take their texts as the game's do (line breaks, right-to-left wrapping).
    LabelTextSetter::Install();
    s.engine = std::make_unique<engine::Engine>();
    s.engine->SetBackend(&s.backend);
    s.engine->SetScreenSize(720, 1280);
    s.renderer = engine::Renderer::CreateOffscreen(720, 1280);
    engine::Atlas::LoadAll(s.renderer->Handle(), (engine::Resources::Root() / "atlases").string(),
                          StageScene::SpriteScale(1280));
    if (draw)
        s.backend.SetDrawHook([&s] { s.renderer->RenderFrame(*s.engine); });
    engine::Random::Seed(5);
}

} // namespace

GameScene::GameScene(int stage, bool draw)
{
    Prepare(*this, draw);
    // The scene as the game builds it; the stage is started here rather than after the
    // start-up, which may wait for the player.
    StageScene::Build(engine->CurrentScene());
    for (int i = 0; i < 5; ++i)
        engine->RunFrame();
    match = MatchManager::Instance();
    // On the stage screen, as the game plays: the display runs and the title's screen rests.
    if (GameManager* game = GameManager::Instance())
        game->SetGameState(GAMESTATE::ThreeMatch);
    match->StartGame(stage);
    engine->RunFrame();
    engine->RunFrame();
    match->SetMatchState(MatchState::Playing);
    RunToWait();
}

GameScene::GameScene(const Stage& stage, bool draw)
    : GameScene(1, draw)
{
    Restart(stage);
}

GameScene::~GameScene()
{
    engine.reset();
    engine::Atlas::UnloadAll();
    renderer.reset();
    std::error_code ignored;
    std::filesystem::remove_all(BenchDataFolder(), ignored);
}

void GameScene::Restart(const Stage& stage)
{
    match->StartGame(stage);
    engine->RunFrame();
    engine->RunFrame();
    match->SetMatchState(MatchState::Playing);
    RunToWait();
}

bool GameScene::AtRest() const
{
    return match->m_MatchState == MatchState::Playing && match->m_StepType == StepType::Wait && !match->isSwitching;
}

int GameScene::RunToWait(int limit)
{
    int frames = 0;
    // Thread time, not wall time: on a shared machine a frame may lose its processor for a few
    // milliseconds, which says nothing about the frame's own cost.
    auto cpu = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    do {
        const double start = timeFrames ? cpu() : 0;
        engine->RunFrame();
        if (timeFrames)
            slowestFrame = std::max(slowestFrame, cpu() - start);
        ++frames;
        const MatchState state = match->m_MatchState;
        if (state == MatchState::BonusTime || state == MatchState::GameClear || state == MatchState::GameFail)
            break;
    } while (!AtRest() && frames < limit);
    return frames;
}

std::pair<Item*, Item*> GameScene::PickMove(MatchManager& match)
{
    auto found = FirstMatchingSwap(match);
    for (int i = 0; !found.first && i < 81; ++i) {
        Board* cell = match.m_ListBoard[static_cast<size_t>(i)];
        Board* right = match.GetBoard(cell->X + 1, cell->Y);
        if (right && cell->m_item && right->m_item && cell->IsNowItemSwitch() && right->IsNowItemSwitch() &&
            cell->m_item->CheckCombine(right->m_item->m_ItemType))
            found = {cell->m_item, right->m_item};
    }
    return found;
}

int GameScene::Move()
{
    auto [a, b] = PickMove(*match);
    if (!a)
        return -1;
    match->Switching(a, b);
    return RunToWait();
}

Stage GameScene::SpecialHeavyStage()
{
    Stage stage = BusyStage();
    const ItemType specials[] = {ItemType::Line_X, ItemType::Line_Y, ItemType::Bomb, ItemType::Butterfly, ItemType::Line_C};
    for (int i = 0; i < 81; ++i)
        if (i % 3 != 2)
            stage.items[static_cast<size_t>(i)] = specials[(i / 3 + i) % 5];
    return stage;
}

std::unique_ptr<engine::SdlBackend> GameScene::OpenWindow(const std::filesystem::path& dataFolder)
{
    engine::Resources::SetRoot(THREEMATCH_RES_DIR);
    engine::Device::SetDataFolder(dataFolder);
    LabelTextSetter::Install();
    engine::SdlBackend::Options options;
    options.width = 720;
    options.height = 1280;
    return engine::SdlBackend::Create(options);
}
