/*
 * Sets up a headless game scene on which benchmarks play whole stages through the match
 * controller. Construction seeds the random generator, creates the managers and runs a frame;
 * Start then hands over a stage and steps two more frames to fill it. Only after that does
 * FirstMatchingSwap have pieces to search for a move. BusyStage supplies a stage meant to keep
 * running however many moves are made.
 */
#pragma once

#include "game/board/BoardTemplateTypes.h"
#include "game/board/ItemManager.h"
#include "game/board/PanelManager.h"
#include "game/core/CoreTemplateTypes.h"
#include "game/core/ObjectPool.h"
#include "game/core/Stage.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"

#include "game/board/Board.h"
#include "game/board/Item.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>

// The game scene's controller with its pool, factory, registry and missions, cells made.
struct BenchStage {
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    MatchManager* match = nullptr;
    // Read before the constructor body changes the root. The new root stays in force for the
    // object's whole life, so whatever Start loads comes from the same folder; the destructor puts
    // the old one back.
    std::filesystem::path previous = engine::Resources::Root();

    explicit BenchStage(std::uint32_t seed)
    {
        engine->SetBackend(&backend);
        engine::Resources::SetRoot(THREEMATCH_RES_DIR);
        RegisterCoreTemplateTypes();
        RegisterBoardTemplateTypes();
        engine::Random::Seed(seed);
        engine::Scene& scene = engine->CurrentScene();
        scene.CreateObject("Pool").AddComponent<ObjectPool>();
        scene.CreateObject("Panels").AddComponent<PanelManager>();
        scene.CreateObject("Items").AddComponent<ItemManager>();
        scene.CreateObject("Missions").AddComponent<MissionManager>();
        engine::Object& field = scene.CreateObject("Field");
        match = &scene.CreateObject("Match").AddComponent<MatchManager>();
        match->m_gameField = &field;
        engine->RunFrame();
    }
    ~BenchStage() { engine::Resources::SetRoot(previous); }
    // The engine holds the address of this object's own backend, so the object must stay where it
    // was built. Deleting the copies also rules out implicit moves.
    BenchStage(const BenchStage&) = delete;
    BenchStage& operator=(const BenchStage&) = delete;

    // A stage start and the frames until its initial fill is done.
    void Start(const Stage& stage)
    {
        match->StartGame(stage);
        engine->RunFrame();
        engine->RunFrame();
    }
};

// The first swap in index order that makes a match: (moved piece, piece it lands on).
inline std::pair<Item*, Item*> FirstMatchingSwap(MatchManager& match)
{
    // Trying just the neighbour at x + 1 and the one at y + 1 covers each adjacent pair once. From
    // (8, 3) the first asks for (9, 3), outside the field, hence the null check on b.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                Board* a = match.GetBoard(x, y);
                Board* b = match.GetBoard(x + dx, y + dy);
                if (!a || !b || !a->IsNowItemSwitch() || !b->IsNowItemSwitch())
                    continue;
                // The pieces trade places in the two cells alone, so the match search sees the
                // board as it would be after the move. They are swapped back before any return,
                // which leaves the board unchanged and makes a's own piece the first of the pair.
                std::swap(a->m_item, b->m_item);
                bool match3 = !a->FindMatchesAround().empty() || !b->FindMatchesAround().empty();
                std::swap(a->m_item, b->m_item);
                if (match3)
                    return {a->m_item, b->m_item};
            }
    // Two nulls mean that no swap makes a match, so callers must test for them.
    return {nullptr, nullptr};
}

// A full field in five colours that spawns everywhere, with a goal no move finishes.
inline Stage BusyStage()
{
    Stage stage;
    for (Pannels& cell : stage.panels)
        cell.listinfo = {{PanelType::Default_Full, -1, 0, std::nullopt}};
    stage.colors.assign(81, ColorType::Rnd);
    stage.appearColor = {true, true, true, true, true, false};
    stage.defaultSpawnLine.assign(9, true);
    stage.limit_Move = 1000000;
    stage.isOrderNMission = true;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 1000000}};
    return stage;
}
