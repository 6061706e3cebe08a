#include "tools/player/ReferencePlayer.h"
#include "tools/player/StageReport.h"

#include "tests/support/ScratchFolder.h"

#include "game/core/DataManager.h"

#include "engine/io/Files.h"
#include "engine/io/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int StageCount = 300;
const fs::path Sources = THREEMATCH_STAGE_SOURCES;

// The report's record of every play of the full run (./run stages-report), by stage and seed.
std::map<std::pair<int, int>, PlayResult> RecordedPlays()
{
    std::map<std::pair<int, int>, PlayResult> plays;
    for (const PlayResult& p : StageReport::ReadPlays(Sources / "report" / "plays.csv"))
        plays[{p.stage, static_cast<int>(p.seed)}] = p;
    return plays;
}

// A stage file as the generator wrote it.
std::optional<Stage> SourceStage(int n)
{
    std::optional<std::string> text = engine::Files::ReadBytes(Sources / (std::to_string(n) + ".json"));
    std::string fault = "no file";
    std::optional<Stage> stage = text ? DataManager::Parse<Stage>(*text, fault) : std::nullopt;
    if (!stage)
        ADD_FAILURE() << "stage " << n << ": " << fault;
    return stage;
}

std::vector<StageSummary> Summaries(const std::map<std::pair<int, int>, PlayResult>& recorded)
{
    std::vector<PlayResult> all;
    for (const auto& [key, play] : recorded)
        all.push_back(play);
    return StageReport::Summarise(all);
}

} // namespace

// Every stage of the world map is a file the packer took and the game's loader reads back.
TEST(ShippedStages, EveryStageIsPackedAndLoads)
{
    const fs::path previous = engine::Resources::Root();
    engine::Resources::SetRoot(THREEMATCH_RES_DIR);
    DataManager::SetZipCode(std::nullopt);
    for (int n = 1; n <= StageCount; ++n) {
        SCOPED_TRACE("stage " + std::to_string(n));
        std::optional<Stage> source = SourceStage(n);
        ASSERT_TRUE(source);
        std::optional<Stage> packed = DataManager::LoadStage(n, 0);
        ASSERT_TRUE(packed);
        EXPECT_EQ(packed->limit_Move, source->limit_Move);
        EXPECT_EQ(packed->missionInfo, source->missionInfo);
        EXPECT_FALSE(source->missionInfo.empty());
        EXPECT_LT(source->scoreStar1, source->scoreStar2);
        EXPECT_LT(source->scoreStar2, source->scoreStar3);
    }
    EXPECT_FALSE(fs::exists(Sources / (std::to_string(StageCount + 1) + ".json")));
    engine::Resources::SetRoot(previous);
}

// A gold box on every tenth stage, none past the last stage.
TEST(ShippedStages, GoldBoxesSitOnStagesThatExist)
{
    std::optional<std::string> text = engine::Files::ReadBytes(Sources.parent_path() / "tables" / "2_goldbox.txt");
    ASSERT_TRUE(text);
    std::vector<int> stages;
    std::istringstream in(*text);
    std::string line;
    while (std::getline(in, line)) {
        int index = 0, stage = 0, gold = 0;
        if (std::sscanf(line.c_str(), "%d|%d|%d", &index, &stage, &gold) == 3) {
            EXPECT_GT(gold, 0);
            stages.push_back(stage);
        }
    }
    ASSERT_EQ(stages.size(), static_cast<std::size_t>(StageCount / 10));
    for (std::size_t i = 0; i < stages.size(); ++i)
        EXPECT_EQ(stages[i], static_cast<int>(10 * (i + 1)));
}

// The report's run (every stage over the same seeds) clears every stage in at least 30 % of its
// seeds and each of the first twenty in at least 80 %; a sample of those plays, replayed here,
// comes out the same, so the report is the stages' own.
TEST(ShippedStages, TheReferencePlayerClearsEveryStage)
{
    std::map<std::pair<int, int>, PlayResult> recorded = RecordedPlays();
    ASSERT_FALSE(recorded.empty()) << "no assets/stages/report/plays.csv: run ./run stages-report";
    std::vector<StageSummary> summaries = Summaries(recorded);
    ASSERT_EQ(summaries.size(), static_cast<std::size_t>(StageCount));
    int seeds = 0;
    for (const StageSummary& s : summaries)
        seeds = std::max(seeds, s.plays);
    for (const StageSummary& s : summaries) {
        SCOPED_TRACE("stage " + std::to_string(s.stage));
        EXPECT_EQ(s.plays, seeds);
        EXPECT_EQ(s.broken, 0);
        EXPECT_GE(s.ClearRate(), s.stage <= 20 ? 0.8 : 0.3);
    }

    // A stage of every group of ten, each with one of its recorded seeds, played again in parallel.
    std::vector<PlayerPool::Job> jobs;
    for (int n = 3; n <= StageCount; n += 10)
        jobs.push_back({n, static_cast<std::uint32_t>(1 + (n * 7) % seeds)});
    ReferencePlayer::Options options;
    options.dataFolder = testing_support::ScratchFolder();
    std::vector<PlayResult> replayed = PlayerPool::Run(jobs, PlayerPool::DefaultWorkers(), options);
    int same = 0, clears = 0;
    for (const PlayResult& p : replayed) {
        const PlayResult& r = recorded[{p.stage, static_cast<int>(p.seed)}];
        SCOPED_TRACE("stage " + std::to_string(p.stage) + " seed " + std::to_string(p.seed));
        EXPECT_FALSE(p.broken);
        EXPECT_EQ(p.cleared, r.cleared) << "the report is stale: run ./run stages-report";
        EXPECT_EQ(p.movesUsed, r.movesUsed);
        EXPECT_EQ(p.score, r.score);
        same += p.cleared == r.cleared && p.movesUsed == r.movesUsed && p.score == r.score;
        clears += p.cleared;
    }
    int under30 = 0;
    double rate = 0;
    for (const StageSummary& s : summaries) {
        rate += s.ClearRate();
        under30 += s.ClearRate() < 0.3;
    }
    std::printf("[ stages ] %d stages, %d seeds each: mean clear rate %.1f %%, %d under 30 %%\n"
                "[ stages ] replayed one seed of one stage in ten: %d of %d as recorded, %d cleared\n",
        StageCount, seeds, 100 * rate / StageCount, under30, same, static_cast<int>(jobs.size()), clears);
}

// The report's clear rates by chapter of the plan: a chapter opens at least as easy as the
// previous one ended, and its first quarter is cleared at least as often as its last.
TEST(ShippedStages, DifficultyRisesWithinEachChapterAndFallsBackAtItsStart)
{
    std::map<std::pair<int, int>, PlayResult> recorded = RecordedPlays();
    ASSERT_FALSE(recorded.empty()) << "no assets/stages/report/plays.csv: run ./run stages-report";
    std::map<int, double> rate;
    for (const StageSummary& s : Summaries(recorded))
        rate[s.stage] = s.ClearRate();
    std::vector<int> starts = StageReport::ChapterStarts(Sources.parent_path().parent_path() / "tools" / "stagegen" / "plan.txt");
    ASSERT_GE(starts.size(), 2u);
    starts.push_back(StageCount + 1);
    auto mean = [&rate](int first, int last) {
        double sum = 0;
        for (int n = first; n <= last; ++n)
            sum += rate[n];
        return sum / std::max(1, last - first + 1);
    };
    double previousEnd = 0;
    for (std::size_t c = 0; c + 1 < starts.size(); ++c) {
        const int first = starts[c], last = starts[c + 1] - 1, quarter = std::max(1, (last - first + 1) / 4);
        const double opening = mean(first, first + quarter - 1), closing = mean(last - quarter + 1, last);
        SCOPED_TRACE("chapter " + std::to_string(c + 1) + ": stages " + std::to_string(first) + "-" + std::to_string(last));
        std::printf("[ chapters ] %2zu  %3d-%3d  opens %3.0f %%  first quarter %3.0f %%  last quarter %3.0f %%\n", c + 1, first,
            last, 100 * rate[first], 100 * opening, 100 * closing);
        EXPECT_GE(rate[first], previousEnd);
        EXPECT_GE(opening, closing);
        previousEnd = closing;
    }
}

// Past the first twenty a stage is never over in a handful of moves, and its goals are big
// enough that its moves are set by the plays: a stage every seed clears with moves to spare
// sits on the fewest moves any stage gets and is easier than its place on the road.
TEST(ShippedStages, NoStagePastTheFirstTwentyIsOverInAHandfulOfMoves)
{
    std::map<std::pair<int, int>, PlayResult> recorded = RecordedPlays();
    ASSERT_FALSE(recorded.empty()) << "no assets/stages/report/plays.csv: run ./run stages-report";
    std::map<int, int> leastLeft;
    std::map<int, bool> allCleared;
    for (const auto& [key, play] : recorded) {
        const int stage = key.first;
        if (!allCleared.count(stage)) {
            allCleared[stage] = true;
            leastLeft[stage] = play.movesLeft;
        }
        allCleared[stage] = allCleared[stage] && play.cleared;
        leastLeft[stage] = std::min(leastLeft[stage], play.movesLeft);
    }
    for (int n = 21; n <= StageCount; ++n) {
        SCOPED_TRACE("stage " + std::to_string(n));
        std::optional<Stage> stage = SourceStage(n);
        ASSERT_TRUE(stage);
        EXPECT_GE(stage->limit_Move, 10);
        EXPECT_FALSE(allCleared[n] && leastLeft[n] > 0) << "every seed clears it with moves left over";
    }
}
