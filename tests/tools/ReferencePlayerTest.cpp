#include "tools/player/ReferencePlayer.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path Sources = THREEMATCH_STAGE_SOURCES;

void ExpectSame(const PlayResult& together, const PlayResult& alone)
{
    SCOPED_TRACE("stage " + std::to_string(alone.stage) + " seed " + std::to_string(alone.seed));
    EXPECT_FALSE(alone.broken);
    EXPECT_FALSE(together.broken);
    EXPECT_EQ(together.cleared, alone.cleared);
    EXPECT_EQ(together.movesUsed, alone.movesUsed);
    EXPECT_EQ(together.score, alone.score);
}

} // namespace

// One worker process plays a mystery stage, a jewel-tree stage and the mystery stage again
// (each kind keeps tables and counters of its own); each play comes out as it does alone, in
// a process of its own.
TEST(ReferencePlayer, OneProcessPlaysAnySequenceOfStagesAsEachPlayedAlone)
{
    const fs::path folder = testing_support::ScratchFolder();
    ReferencePlayer::Options options;
    options.stageFolder = Sources;
    options.dataFolder = folder / "together";
    const std::vector<PlayerPool::Job> jobs = {{123, 3}, {253, 4}, {123, 3}};

    const std::vector<PlayResult> together = PlayerPool::Run(jobs, 1, options);
    ASSERT_EQ(together.size(), jobs.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        ReferencePlayer::Options own = options;
        own.dataFolder = folder / ("alone" + std::to_string(i));
        const std::vector<PlayResult> alone = PlayerPool::Run({jobs[i]}, 1, own);
        ASSERT_EQ(alone.size(), 1u);
        ExpectSame(together[i], alone[0]);
    }
}
