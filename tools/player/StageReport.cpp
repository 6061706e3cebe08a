/*
 * Stores plays as CSV, condenses them into one summary per stage and writes the report folder with
 * a Markdown table, an SVG chart and a PNG of that chart. Summarise groups the plays and lets
 * Stars derive the score thresholds; Write turns the summaries into the table and calls Chart and
 * ChartPicture. Both drawings take their coordinates from ChartFrame but each has its own drawing
 * steps, so a change to a label, colour or line has to be made in both. ChapterStarts reads the
 * stage numbers at which the chart's chapter bands begin.
 */
#include "tools/player/StageReport.h"

#include "tools/player/StageFeatures.h"

#include "engine/io/Files.h"
#include "engine/ui/FontLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace {

std::string Fixed(double v, int digits)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, v);
    return buffer;
}

// Rounds to the nearest hundred, halves away from zero: 249 gives 200 and 250 gives 300.
std::int64_t Round100(double v) { return static_cast<std::int64_t>(std::llround(v / 100.0) * 100); }

// Where the chart puts things: the SVG and the picture share it.
struct ChartFrame {
    // The margins leave a plot of 1380 by 430 for the curves; the axis labels and the legend go
    // into the margins.
    static constexpr double width = 1500, height = 520, left = 60, right = 60, top = 40, bottom = 50;
    static constexpr double plotW = width - left - right, plotH = height - top - bottom;
    // Starting both at 1 keeps the frame usable without summaries: last stays a valid stage number
    // and maxLeft is never zero when the curves divide by it.
    int last = 1;
    double maxLeft = 1;

    explicit ChartFrame(const std::vector<StageSummary>& summaries)
    {
        for (const StageSummary& s : summaries) {
            last = std::max(last, s.stage);
            maxLeft = std::max(maxLeft, s.movesLeft);
        }
        // Rounds the right-hand scale up to a multiple of five: 7.2 becomes 10, while 5 stays 5.
        maxLeft = std::ceil(maxLeft / 5) * 5;
    }
    // Stage 1 lands on the left edge and the last stage on the right one. With last = 101, stage
    // 51 is at 60 + 50 / 100 * 1380 = 750. The max avoids a division by zero when stage 1 is the
    // only one.
    double X(double stage) const { return left + (stage - 1) / std::max(1, last - 1) * plotW; }
    // y grows downwards, so the share is turned over: 1 gives 40, the top of the plot, and 0 gives
    // 470, its bottom.
    double Y(double share) const { return top + (1 - share) * plotH; }
    // The end of chapter c's band.
    double BandEnd(const std::vector<int>& starts, std::size_t c) const
    {
        // A band ends where the next chapter starts; the last one runs to the plot's right edge.
        return c + 1 < starts.size() ? X(starts[c + 1]) : X(last);
    }
};

} // namespace

std::vector<PlayResult> StageReport::ReadPlays(const std::filesystem::path& file)
{
    std::vector<PlayResult> plays;
    std::ifstream in(file);
    std::string line;
    // The first line is the header WritePlays puts there, so it is dropped unread. A file that
    // cannot be opened simply yields no plays.
    std::getline(in, line);
    while (std::getline(in, line)) {
        PlayResult p;
        // The flags are stored as 0 or 1, and sscanf cannot write a %d into a bool, so they pass
        // through ints.
        int cleared = 0, broken = 0;
        unsigned seed = 0;
        // A line counts only when all seven fields were read; blank or cut-off lines are skipped
        // without a report. The field order must match the row WritePlays writes.
        if (std::sscanf(line.c_str(), "%d,%u,%d,%d,%d,%d,%d", &p.stage, &seed, &cleared, &p.movesLeft, &p.movesUsed,
                &p.score, &broken) == 7) {
            p.seed = seed;
            p.cleared = cleared != 0;
            p.broken = broken != 0;
            plays.push_back(p);
        }
    }
    return plays;
}

bool StageReport::WritePlays(const std::filesystem::path& file, std::vector<PlayResult> plays)
{
    // The vector is the function's own copy, so sorting leaves the caller's order alone. Ordering
    // by stage and then seed makes the file independent of the order the plays came in, as long as
    // no stage and seed pair repeats.
    std::sort(plays.begin(), plays.end(),
        [](const PlayResult& a, const PlayResult& b) { return a.stage != b.stage ? a.stage < b.stage : a.seed < b.seed; });
    std::ostringstream out;
    out << "stage,seed,cleared,moves_left,moves_used,score,broken\n";
    for (const PlayResult& p : plays)
        out << p.stage << ',' << p.seed << ',' << p.cleared << ',' << p.movesLeft << ',' << p.movesUsed << ',' << p.score
            << ',' << p.broken << '\n';
    return engine::Files::WriteBytes(file, out.str());
}

std::vector<StageSummary> StageReport::Summarise(const std::vector<PlayResult>& plays)
{
    // Holds pointers into plays, which stays unchanged for the whole function. The map's order
    // also makes the summaries come out by ascending stage, which the chart's curves need, as they
    // join neighbours in the list.
    std::map<int, std::vector<const PlayResult*>> byStage;
    for (const PlayResult& p : plays)
        byStage[p.stage].push_back(&p);
    std::vector<StageSummary> out;
    for (const auto& [stage, list] : byStage) {
        StageSummary s;
        s.stage = stage;
        std::vector<int> clearScores;
        double left = 0, score = 0;
        for (const PlayResult* p : list) {
            ++s.plays;
            s.broken += p->broken ? 1 : 0;
            // The mean score covers all plays, failed and broken ones too, whereas moves left and
            // stars use only unbroken clears. Plays scoring 900 (cleared), 300 (failed) and 0
            // (broken) give a mean of 400, but stars drawn from 900 alone.
            score += p->score;
            if (p->cleared && !p->broken) {
                ++s.clears;
                left += p->movesLeft;
                clearScores.push_back(p->score);
            }
        }
        // A stage without a clear gets 0 here, which the chart cannot tell from clears that used
        // up their moves.
        s.movesLeft = s.clears > 0 ? left / s.clears : 0;
        s.score = s.plays > 0 ? score / s.plays : 0;
        Stars(clearScores, s.stars);
        out.push_back(s);
    }
    return out;
}

void StageReport::Stars(std::vector<int> scores, std::int64_t out[3])
{
    // Three zeros stand for a stage with no clears to draw thresholds from.
    out[0] = out[1] = out[2] = 0;
    if (scores.empty())
        return;
    std::sort(scores.begin(), scores.end());
    // Reads the score at a share of the sorted list, interpolating between neighbours. For 1000,
    // 2000, 3000, 4000 and 5000 a share of 0.1 falls at position 0.4 and gives 1400. At the last
    // position there is no neighbour, so the last score stands in for it.
    auto at = [&](double share) {
        double pos = share * static_cast<double>(scores.size() - 1);
        std::size_t i = static_cast<std::size_t>(pos);
        double rest = pos - static_cast<double>(i);
        double next = i + 1 < scores.size() ? scores[i + 1] : scores[i];
        return scores[i] + (next - scores[i]) * rest;
    };
    // The first star comes with any clear; the others ask for a good and a very good play.
    out[0] = std::max<std::int64_t>(100, Round100(at(0.1) * 0.5));
    // Each star lies at least 100 above the one before, even when the scores are close or there is
    // only one. A single clear of 150 gives 100, 200 and 300; the five scores above give 700, 3000
    // and 4600.
    out[1] = std::max(out[0] + 100, Round100(at(0.5)));
    out[2] = std::max(out[1] + 100, Round100(at(0.9)));
}

std::vector<int> StageReport::ChapterStarts(const std::filesystem::path& plan)
{
    std::vector<int> starts;
    std::ifstream in(plan);
    std::string line;
    // Set by a chapter line and cleared by the first stage range after it, so only that range's
    // start is kept and later ranges of the same chapter are passed over.
    bool chapter = false;
    while (std::getline(in, line)) {
        if (line.rfind("chapter", 0) == 0) {
            chapter = true;
            continue;
        }
        int first = 0, last = 0;
        // A line such as "21-40" yields 21. Other lines between the chapter line and its range
        // leave the flag set, so the search goes on; a chapter with no range adds no entry.
        if (chapter && std::sscanf(line.c_str(), "%d-%d", &first, &last) == 2) {
            starts.push_back(first);
            chapter = false;
        }
    }
    return starts;
}

std::string StageReport::Chart(const std::vector<StageSummary>& summaries, const std::vector<int>& chapterStarts)
{
    const ChartFrame f(summaries);
    const double width = f.width, height = f.height, left = f.left, right = f.right, top = f.top, bottom = f.bottom;
    const double plotW = f.plotW, plotH = f.plotH, maxLeft = f.maxLeft;
    const int last = f.last;
    auto X = [&f](double stage) { return f.X(stage); };
    auto Y = [&f](double share) { return f.Y(share); };

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << " " << height << "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    svg << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    for (int c = 0; c < static_cast<int>(chapterStarts.size()); ++c) {
        double x = X(chapterStarts[static_cast<std::size_t>(c)]);
        double x2 = f.BandEnd(chapterStarts, static_cast<std::size_t>(c));
        // Shading every second band is enough to tell neighbours apart. SVG paints in document
        // order, so the bands come before the grid and the curves or they would cover them.
        if (c % 2 == 1)
            svg << "<rect x=\"" << Fixed(x, 1) << "\" y=\"" << top << "\" width=\"" << Fixed(x2 - x, 1) << "\" height=\"" << plotH
                << "\" fill=\"#f1f3f8\"/>\n";
        svg << "<text x=\"" << Fixed(x + 3, 1) << "\" y=\"" << top - 6 << "\" fill=\"#667\" font-size=\"10\">" << c + 1 << "</text>\n";
    }
    // The same five grid lines serve two scales: clear rate in percent on the left, moves left
    // from 0 to maxLeft on the right.
    for (int i = 0; i <= 4; ++i) {
        double y = Y(i / 4.0);
        svg << "<line x1=\"" << left << "\" x2=\"" << width - right << "\" y1=\"" << Fixed(y, 1) << "\" y2=\"" << Fixed(y, 1)
            << "\" stroke=\"#dde\"/>\n";
        svg << "<text x=\"" << left - 6 << "\" y=\"" << Fixed(y + 4, 1) << "\" text-anchor=\"end\" fill=\"#1b5fb8\">" << i * 25
            << "%</text>\n";
        svg << "<text x=\"" << width - right + 6 << "\" y=\"" << Fixed(y + 4, 1) << "\" fill=\"#c2571a\">"
            << Fixed(maxLeft * i / 4, 0) << "</text>\n";
    }
    // The first step is one shorter, so the labels read 1, 5, 10 and so on, or 1, 20, 40 when
    // there are more than 100 stages.
    for (int s = 1; s <= last; s += (last > 100 ? 20 : 5) - (s == 1 ? 1 : 0))
        svg << "<text x=\"" << Fixed(X(s), 1) << "\" y=\"" << height - bottom + 16 << "\" text-anchor=\"middle\">" << s << "</text>\n";
    // The two bars a stage must clear: every stage 30 %, the first twenty 80 %.
    svg << "<line x1=\"" << left << "\" x2=\"" << width - right << "\" y1=\"" << Fixed(Y(0.3), 1) << "\" y2=\"" << Fixed(Y(0.3), 1)
        << "\" stroke=\"#d33\" stroke-dasharray=\"6 4\"/>\n";
    // The higher bar stops at stage 20, or at the last stage when there are fewer.
    svg << "<line x1=\"" << left << "\" x2=\"" << Fixed(X(std::min(20, last)), 1) << "\" y1=\"" << Fixed(Y(0.8), 1) << "\" y2=\""
        << Fixed(Y(0.8), 1) << "\" stroke=\"#d33\" stroke-dasharray=\"6 4\"/>\n";
    // value must return a share from 0 to 1, as Y expects. Stages missing from the summaries are
    // bridged by a straight line.
    auto line = [&](const char* colour, auto value) {
        svg << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"1.6\" points=\"";
        for (const StageSummary& s : summaries)
            svg << Fixed(X(s.stage), 1) << "," << Fixed(Y(value(s)), 1) << " ";
        svg << "\"/>\n";
    };
    line("#1b5fb8", [](const StageSummary& s) { return s.ClearRate(); });
    // Dividing by maxLeft brings moves onto the 0 to 1 scale: 6 moves left with a maximum of 10 is
    // drawn at 0.6.
    line("#c2571a", [&](const StageSummary& s) { return s.movesLeft / maxLeft; });
    svg << "<rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << plotW << "\" height=\"" << plotH
        << "\" fill=\"none\" stroke=\"#445\"/>\n";
    svg << "<text x=\"" << left << "\" y=\"18\" font-size=\"15\" fill=\"#1b5fb8\">clear rate</text>\n";
    svg << "<text x=\"" << left + 90 << "\" y=\"18\" font-size=\"15\" fill=\"#c2571a\">moves left when cleared</text>\n";
    svg << "<text x=\"" << left + 290 << "\" y=\"18\" font-size=\"13\" fill=\"#667\">numbered bands: chapters; dashed: 30 % for every stage, 80 % for the first 20</text>\n";
    svg << "<text x=\"" << width / 2 << "\" y=\"" << height - 12 << "\" text-anchor=\"middle\">stage</text>\n";
    svg << "</svg>\n";
    return svg.str();
}

bool StageReport::ChartPicture(const std::vector<StageSummary>& summaries, const std::vector<int>& chapterStarts,
    const std::filesystem::path& file)
{
    const ChartFrame f(summaries);
    const int w = static_cast<int>(f.width), h = static_cast<int>(f.height);
    // The deleter frees the surface on every way out, including the early return below.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> image(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!image)
        return false;
    // Takes the colour as 0xRRGGBB. Coordinates are cut to whole pixels, and width and height are
    // at least one pixel so that thin shapes do not vanish.
    auto fill = [&](double x, double y, double rw, double rh, std::uint32_t rgb) {
        SDL_Rect r{static_cast<int>(x), static_cast<int>(y), std::max(1, static_cast<int>(rw)), std::max(1, static_cast<int>(rh))};
        SDL_FillRect(image.get(), &r, SDL_MapRGB(image->format, (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255));
    };
    // A line of small squares, every other stretch left out when dashed.
    auto line = [&](double x1, double y1, double x2, double y2, std::uint32_t rgb, bool dashed) {
        // One step per pixel along the longer axis leaves no gaps between the squares at any
        // slope.
        const int steps = std::max(1, static_cast<int>(std::max(std::abs(x2 - x1), std::abs(y2 - y1))));
        // When dashed, steps 0 to 5 are drawn and 6 to 11 left out, then it repeats. The -1
        // centres the two-pixel square on the line.
        for (int i = 0; i <= steps; ++i)
            if (!dashed || (i / 6) % 2 == 0)
                fill(x1 + (x2 - x1) * i / steps - 1, y1 + (y2 - y1) * i / steps - 1, 2, 2, rgb);
    };
    // Later fills overwrite earlier ones, so the order matters: background, bands, grid, bars,
    // curves, then the frame.
    fill(0, 0, w, h, 0xffffff);
    for (std::size_t c = 0; c < chapterStarts.size(); ++c)
        if (c % 2 == 1)
            fill(f.X(chapterStarts[c]), f.top, f.BandEnd(chapterStarts, c) - f.X(chapterStarts[c]), f.plotH, 0xf1f3f8);
    for (int i = 0; i <= 4; ++i)
        line(f.left, f.Y(i / 4.0), f.width - f.right, f.Y(i / 4.0), 0xddddee, false);
    line(f.left, f.Y(0.3), f.width - f.right, f.Y(0.3), 0xdd3333, true);
    line(f.left, f.Y(0.8), f.X(std::min(20, f.last)), f.Y(0.8), 0xdd3333, true);
    // Joins each stage to the one before it, so a single summary draws no curve at all.
    for (std::size_t i = 1; i < summaries.size(); ++i) {
        const StageSummary& a = summaries[i - 1];
        const StageSummary& b = summaries[i];
        line(f.X(a.stage), f.Y(a.ClearRate()), f.X(b.stage), f.Y(b.ClearRate()), 0x1b5fb8, false);
        line(f.X(a.stage), f.Y(a.movesLeft / f.maxLeft), f.X(b.stage), f.Y(b.movesLeft / f.maxLeft), 0xc2571a, false);
    }
    line(f.left, f.top, f.width - f.right, f.top, 0x444455, false);
    line(f.left, f.top + f.plotH, f.width - f.right, f.top + f.plotH, 0x444455, false);
    line(f.left, f.top, f.left, f.top + f.plotH, 0x444455, false);
    line(f.width - f.right, f.top, f.width - f.right, f.top + f.plotH, 0x444455, false);

    // The labels the SVG has; without an installed face the picture keeps only its lines.
    engine::FontLibrary::EnsureInit();
    engine::Font* face = engine::FontLibrary::Instance().Default();
    // Anchor: 0 starts the text at x, 1 centres it, 2 ends it there; y is the baseline.
    auto text = [&](double x, double y, const std::string& words, std::uint32_t rgb, int size, int anchor) {
        // A missing face or size only skips the label; it does not make the picture fail.
        TTF_Font* font = face ? face->At(size) : nullptr;
        if (!font)
            return;
        const SDL_Color colour{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> drawn(TTF_RenderUTF8_Blended(font, words.c_str(), colour), SDL_FreeSurface);
        if (!drawn)
            return;
        // The text is shifted left by half its width per anchor step: words 40 pixels wide move by
        // 0, 20 or 40. SDL places a surface by its top edge, so the ascent is subtracted to put
        // the baseline at y, as SVG text does.
        SDL_Rect at{static_cast<int>(x - drawn->w * anchor / 2.0), static_cast<int>(y) - TTF_FontAscent(font), drawn->w, drawn->h};
        SDL_BlitSurface(drawn.get(), nullptr, image.get(), &at);
    };
    for (std::size_t c = 0; c < chapterStarts.size(); ++c)
        text(f.X(chapterStarts[c]) + 3, f.top - 6, std::to_string(c + 1), 0x666677, 10, 0);
    for (int i = 0; i <= 4; ++i) {
        text(f.left - 6, f.Y(i / 4.0) + 4, std::to_string(i * 25) + "%", 0x1b5fb8, 12, 2);
        text(f.width - f.right + 6, f.Y(i / 4.0) + 4, Fixed(f.maxLeft * i / 4, 0), 0xc2571a, 12, 0);
    }
    // Steps like the SVG's stage labels, so both charts mark the same stages.
    for (int st = 1; st <= f.last; st += (f.last > 100 ? 20 : 5) - (st == 1 ? 1 : 0))
        text(f.X(st), f.height - f.bottom + 16, std::to_string(st), 0x222222, 12, 1);
    text(f.left, 18, "clear rate", 0x1b5fb8, 15, 0);
    text(f.left + 90, 18, "moves left when cleared", 0xc2571a, 15, 0);
    text(f.left + 290, 18, "numbered bands: chapters; dashed: 30 % for every stage, 80 % for the first 20", 0x666677, 13, 0);
    text(f.width / 2, f.height - 12, "stage", 0x222222, 12, 1);
    // IMG_SavePNG returns 0 on success.
    return IMG_SavePNG(image.get(), file.c_str()) == 0;
}

bool StageReport::Write(const std::filesystem::path& folder, const std::vector<StageSummary>& summaries,
    const std::vector<Stage>& stages, int seeds, const std::vector<int>& chapterStarts)
{
    std::error_code ignored;
    // An error here is not looked at; if the folder is really missing, the writes at the end fail
    // and the result is false.
    std::filesystem::create_directories(folder, ignored);
    int under = 0, firstUnder = 0, broken = 0;
    double rate = 0;
    for (const StageSummary& s : summaries) {
        // Summed per stage, so the mean weighs every stage alike however many plays it had.
        rate += s.ClearRate();
        broken += s.broken;
        under += s.ClearRate() < 0.3 ? 1 : 0;
        // Counted apart from the 30 % bar: stage 5 with a rate of 0.2 adds to both numbers.
        firstUnder += s.stage <= 20 && s.ClearRate() < 0.8 ? 1 : 0;
    }
    std::ostringstream md;
    md << "# Stage report\n\n"
       << "Written by the reference player (`./run stages-report`): every stage played over " << seeds
       << " seeds, each move chosen by trying every legal swap one move ahead.\n"
       << "Stars are drawn from the scores of the clears. Chart: [chart.svg](chart.svg) (also as chart.png).\n\n"
       << "- stages: " << summaries.size() << "\n"
       << "- mean clear rate: " << Fixed(summaries.empty() ? 0 : 100 * rate / summaries.size(), 1) << " %\n"
       << "- stages under 30 %: " << under << "\n"
       << "- of the first 20, under 80 %: " << firstUnder << "\n"
       << "- plays that broke: " << broken << "\n\n"
       << "| stage | mechanics | mission | moves | clear rate | moves left | mean score | stars |\n"
       << "|---:|---|---|---:|---:|---:|---:|---|\n";
    for (const StageSummary& s : summaries) {
        // stages is indexed from zero, so stage 1 is stages[0]. A summary whose number has no
        // stage data still gets its row, with "?" for the texts and 0 moves.
        const Stage* stage = s.stage >= 1 && s.stage <= static_cast<int>(stages.size()) ? &stages[static_cast<std::size_t>(s.stage) - 1] : nullptr;
        md << "| " << s.stage << " | " << (stage ? StageFeatures::Summary(*stage) : "?") << " | "
           << (stage ? StageFeatures::Missions(*stage) : "?") << " | " << (stage ? stage->limit_Move : 0) << " | "
           << Fixed(100 * s.ClearRate(), 0) << " % | " << Fixed(s.movesLeft, 1) << " | " << Fixed(s.score, 0) << " | "
           << s.stars[0] << " / " << s.stars[1] << " / " << s.stars[2] << " |\n";
    }
    // The && stops at the first failure: if the table cannot be written, neither chart is
    // attempted, and files written before a failure stay in the folder.
    return engine::Files::WriteBytes(folder / "README.md", md.str()) &&
        engine::Files::WriteBytes(folder / "chart.svg", Chart(summaries, chapterStarts)) &&
        ChartPicture(summaries, chapterStarts, folder / "chart.png");
}
