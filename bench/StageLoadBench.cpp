/*
 * Times loading a stage two ways: through DataManager::LoadStage from a password-locked archive on
 * disk, and by parsing the same stage's text already in memory. Both start from one generated
 * stage turned to text by DataManager::Serialize, so the difference between the figures is the
 * cost of everything around the parsing.
 */
#include "game/core/ConveyerBeltInfo.h"
#include "game/core/DataManager.h"
#include "game/core/ZipManager.h"

#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/io/Zip.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// A full board with a stack of panels on every cell, as a busy late stage has.
Stage BusyStage()
{
    Stage s;
    s.isUseGravity = true;
    s.DropDirs = std::vector<std::vector<DROP_DIR>>(81, {DROP_DIR::U, DROP_DIR::L});
    s.appearColor = {true, true, true, true, true, true};
    s.colors.assign(81, ColorType::Rnd);
    // The last belt value is the first cell of the row, as integer division drops the remainder:
    // cell 40 gives 9 * (40 / 9) = 36.
    for (int i = 0; i < 81; ++i) {
        s.panels[i].listinfo = {PanelData{PanelType::Default_Full, -1, 0, std::nullopt},
                                PanelData{PanelType::Wafer_floor, 2, 0, std::nullopt},
                                PanelData{PanelType::ConveyerBelt, 1, 0,
                                          ConveyerBeltInfo{ConveyerBeltType::Mid, ConveyerBeltDir::Left,
                                                           ConveyerBeltDir::Right, 9 * (i / 9)}.ToText()},
                                PanelData{PanelType::Ice_Cage, 1, 0, std::nullopt}};
    }
    s.missionInfo = {MissionInfo{MissionType::OrderN, MissionKind::Red, 30},
                     MissionInfo{MissionType::Wafer, MissionKind::Wafer, 81}};
    return s;
}

void PrepareResource()
{
    // The library may enter a benchmark function several times while it settles the iteration
    // count; this flag keeps the archive from being written again each time.
    static bool ready = false;
    if (ready)
        return;
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "threematch_stage_bench";
    std::filesystem::create_directories(root / "Data" / "Stage");
    // The password here and the one turned into a code for SetZipCode below must stay the same
    // word, or the archive cannot be opened.
    const std::string archive = *engine::Zip::WriteSingle("1.json", DataManager::Serialize(BusyStage()), "bench");
    engine::Files::WriteBytes(root / "Data" / "Stage" / "1", archive);
    engine::Resources::SetRoot(root);
    DataManager::SetZipCode(ZipManager::PasswordCode("bench"));
    // Set last, so a setup cut short by an exception runs again on the next call.
    ready = true;
}

void BM_LoadStageFromZip(benchmark::State& state)
{
    PrepareResource();
    for (auto _ : state) {
        std::optional<Stage> stage = DataManager::LoadStage(1, 0);
        if (!stage)
            state.SkipWithError("stage did not load");
        benchmark::DoNotOptimize(stage);
    }
}
BENCHMARK(BM_LoadStageFromZip);

void BM_ParseStageText(benchmark::State& state)
{
    // Made before the loop, so that only parsing is timed.
    const std::string text = DataManager::Serialize(BusyStage());
    for (auto _ : state) {
        std::string fault;
        std::optional<Stage> stage = DataManager::Parse<Stage>(text, fault);
        benchmark::DoNotOptimize(stage);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseStageText);

} // namespace
