#pragma once

#include "tools/player/ReferencePlayer.h"

#include "game/core/Stage.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The reference player's figures for one stage over all its seeds.
struct StageSummary {
    int stage = 0;
    int plays = 0;
    int clears = 0;
    int broken = 0;
    // Mean moves left over the clears; mean score over every play.
    double movesLeft = 0;
    double score = 0;
    // Star scores drawn from the clears' scores (0 when nothing cleared).
    std::int64_t stars[3] = {0, 0, 0};

    double ClearRate() const { return plays > 0 ? static_cast<double>(clears) / plays : 0; }
};

// Sums the plays up per stage and writes the report: a table of every stage and a chart of
// clear rate and moves left against the stage number.
class StageReport {
public:
    // The plays of a CSV (stage, seed, cleared, moves left, moves used, score, broken).
    static std::vector<PlayResult> ReadPlays(const std::filesystem::path& file);
    // Writes plays as such a CSV, in stage and seed order.
    static bool WritePlays(const std::filesystem::path& file, std::vector<PlayResult> plays);
    // One summary per stage that has plays, in stage order.
    static std::vector<StageSummary> Summarise(const std::vector<PlayResult>& plays);
    // Star scores from the scores of the clears: a tenth, a half and nine tenths up their range.
    static void Stars(std::vector<int> clearScores, std::int64_t out[3]);
    // Writes README.md (the table), chart.svg and chart.png into folder; stages[i] is stage i + 1.
    static bool Write(const std::filesystem::path& folder, const std::vector<StageSummary>& summaries,
        const std::vector<Stage>& stages, int seeds, const std::vector<int>& chapterStarts);
    // The chart alone, as SVG text.
    static std::string Chart(const std::vector<StageSummary>& summaries, const std::vector<int>& chapterStarts);
    // The same chart drawn as a PNG picture (lines and bands, no lettering) into file.
    static bool ChartPicture(const std::vector<StageSummary>& summaries, const std::vector<int>& chapterStarts,
        const std::filesystem::path& file);
    // Stage numbers where a chapter begins, read from the generator's plan (lines "N-M ...").
    static std::vector<int> ChapterStarts(const std::filesystem::path& plan);
};
