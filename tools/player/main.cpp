// stageplayer [--stages A-B] [--seeds N] [--workers W] [--from DIR] [--report DIR] [--plan FILE]
//             [--write-stars] [--csv FILE]
//
// Plays stages with the reference player over seeds 1..N and prints a line per stage
// (--seeds 0 plays nothing and reports from the plays already in the --csv file):
// clear rate, mean moves left over the clears, mean score. --from reads DIR/N.json
// instead of the packed stages; --report writes the table and chart into DIR;
// --write-stars puts the star scores drawn from the plays into the --from stage files.

#include "tools/player/ReferencePlayer.h"
#include "tools/player/StageReport.h"

#include "game/core/DataManager.h"

#include "engine/io/Files.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <string>

namespace fs = std::filesystem;

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: stageplayer [--stages A-B] [--seeds N] [--workers W] [--from DIR] [--report DIR] "
                         "[--plan FILE] [--write-stars] [--csv FILE] [--progress]\n");
    return 2;
}

// Puts the star scores into a stage file, leaving every other byte as it stands.
bool WriteStars(const fs::path& file, const StageSummary& s)
{
    std::optional<std::string> text = engine::Files::ReadBytes(file);
    if (!text || s.clears == 0)
        return false;
    std::string out = *text;
    for (int k = 0; k < 3; ++k) {
        const std::regex field("(\"scoreStar" + std::to_string(k + 1) + "\":\\s*)-?[0-9]+");
        std::smatch found;
        if (!std::regex_search(out, found, field))
            return false;
        out = found.prefix().str() + found[1].str() + std::to_string(s.stars[k]) + found.suffix().str();
    }
    return engine::Files::WriteBytes(file, out);
}

} // namespace

int main(int argc, char** argv)
{
    int first = 1, last = 300, seeds = 20, workers = PlayerPool::DefaultWorkers();
    fs::path from, report, plan, csv;
    bool writeStars = false, progress = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--stages" && (v = next())) {
            if (std::sscanf(v, "%d-%d", &first, &last) == 1)
                last = first;
        } else if (a == "--seeds" && (v = next()))
            seeds = std::atoi(v);
        else if (a == "--workers" && (v = next()))
            workers = std::atoi(v);
        else if (a == "--from" && (v = next()))
            from = v;
        else if (a == "--report" && (v = next()))
            report = v;
        else if (a == "--plan" && (v = next()))
            plan = v;
        else if (a == "--csv" && (v = next()))
            csv = v;
        else if (a == "--progress")
            progress = true;
        else if (a == "--write-stars")
            writeStars = true;
        else
            return Usage();
    }
    if (first < 1 || last < first || seeds < 0 || (writeStars && from.empty()))
        return Usage();

    ReferencePlayer::Options options;
    options.stageFolder = from;
    options.progress = progress;
    options.dataFolder = fs::temp_directory_path() / ("stageplayer-" + std::to_string(getpid()));
    std::vector<PlayerPool::Job> jobs;
    // Seed by seed, so a run cut short has played every stage about as often.
    for (int seed = 1; seed <= seeds; ++seed)
        for (int stage = first; stage <= last; ++stage)
            jobs.push_back({stage, static_cast<std::uint32_t>(seed)});

    const auto start = std::chrono::steady_clock::now();
    std::vector<PlayResult> plays = PlayerPool::Run(jobs, workers, options);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::error_code ignored;
    fs::remove_all(options.dataFolder, ignored);

    // Plays of other stages already in the CSV stay, so a few stages can be played again alone.
    if (!csv.empty())
        for (const PlayResult& p : StageReport::ReadPlays(csv))
            if (seeds == 0 || p.stage < first || p.stage > last)
                plays.push_back(p);
    std::vector<StageSummary> summaries = StageReport::Summarise(plays);
    int under = 0;
    for (const StageSummary& s : summaries) {
        if (s.stage < first || s.stage > last)
            continue;
        std::printf("stage %3d  clear %3.0f %%  moves left %5.1f  score %8.0f  stars %lld/%lld/%lld%s\n", s.stage,
            100 * s.ClearRate(), s.movesLeft, s.score, static_cast<long long>(s.stars[0]),
            static_cast<long long>(s.stars[1]), static_cast<long long>(s.stars[2]), s.broken ? "  BROKEN" : "");
        under += s.ClearRate() < (s.stage <= 20 ? 0.8 : 0.3) ? 1 : 0;
    }
    if (!jobs.empty())
        std::printf("%zu plays of %zu stages in %.1f s on %d workers (%.2f plays per second); %d under their bar\n",
            plays.size(), summaries.size(), seconds, workers, plays.size() / seconds, under);

    if (!csv.empty()) {
        if (csv.has_parent_path())
            fs::create_directories(csv.parent_path(), ignored);
        if (!StageReport::WritePlays(csv, plays))
            std::fprintf(stderr, "stageplayer: cannot write %s\n", csv.c_str());
    }
    if (writeStars)
        for (const StageSummary& s : summaries)
            if (s.stage >= first && s.stage <= last && !WriteStars(from / (std::to_string(s.stage) + ".json"), s))
                std::fprintf(stderr, "stageplayer: stage %d keeps its stars (no clear, or unreadable)\n", s.stage);
    if (!report.empty()) {
        std::vector<Stage> stages;
        for (int n = 1; n <= summaries.back().stage; ++n) {
            std::string fault;
            fs::path file = (from.empty() ? fs::path(THREEMATCH_STAGE_SOURCES) : from) / (std::to_string(n) + ".json");
            std::optional<std::string> text = engine::Files::ReadBytes(file);
            std::optional<Stage> stage = text ? DataManager::Parse<Stage>(*text, fault) : std::nullopt;
            stages.push_back(stage.value_or(Stage{}));
        }
        int played = 0;
        for (const StageSummary& s : summaries)
            played = std::max(played, s.plays);
        if (!StageReport::Write(report, summaries, stages, played, plan.empty() ? std::vector<int>{} : StageReport::ChapterStarts(plan)))
            std::fprintf(stderr, "stageplayer: cannot write the report into %s\n", report.c_str());
    }
    return under == 0 ? 0 : 1;
}
