/*
 * Holds the SVG sprites on disk to what the game's atlases need, with the same three tests run for
 * the board, effect and background folders. SvgFiles finds the files of one atlas and ReadFile
 * loads them. One test then rasterises each sprite and measures its drawn pixels through
 * CoveredShare, one searches the SVG source as plain text, and one compares the file names with
 * NAMES.md. The tests share no state beyond the folder they read, so they can run in any order.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The test data folder need not exist, so the way up is taken by name.
const fs::path kAtlasRoot = (fs::path(THREEMATCH_TEST_DATA) / ".." / ".." / "assets" / "atlases").lexically_normal();

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened comes back as an
// empty string.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::vector<fs::path> SvgFiles(const std::string& atlas)
{
    std::vector<fs::path> files;
    fs::path dir = kAtlasRoot / atlas;
    // directory_iterator throws on a missing folder; an empty list lets the caller's assertion
    // name the path instead.
    if (!fs::is_directory(dir))
        return files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".svg")
            files.push_back(entry.path());
    // Directory order is unspecified, so sorting keeps the order of checks and failure messages
    // the same on every machine.
    std::sort(files.begin(), files.end());
    return files;
}

// Share of pixels in the middle three quarters that are clearly drawn.
double CoveredShare(SDL_Surface* surface)
{
    // RGBA32 fixes the byte order in memory, so byte 3 of a pixel is its alpha on any platform.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba)
        return 0.0;
    // An eighth is cut from each side: a width of 96 leaves columns 12 to 83, so marks that only
    // touch the border do not count.
    int x0 = rgba->w / 8, x1 = rgba->w - rgba->w / 8;
    int y0 = rgba->h / 8, y1 = rgba->h - rgba->h / 8;
    long covered = 0, total = 0;
    for (int y = y0; y < y1; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond w * 4.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        // Alpha runs from 0 to 255; faint pixels up to 32 count as not drawn.
        for (int x = x0; x < x1; ++x, ++total)
            if (row[x * 4 + 3] > 32)
                ++covered;
    }
    SDL_FreeSurface(rgba);
    return total ? double(covered) / double(total) : 0.0;
}

// One atlas folder and the size rule its sprites follow.
struct AtlasCase {
    const char* atlas;
    // Board sprites cover whole cells; backgrounds are screen-sized pictures.
    bool cellSized;
};

// GoogleTest finds this by argument type and prints the atlas name in place of the struct's raw
// bytes.
void PrintTo(const AtlasCase& c, std::ostream* os) { *os << c.atlas; }

class BoardArt : public ::testing::TestWithParam<AtlasCase> {};

// Every sprite must come out of our SVG rasteriser with real pixels where the cell is.
TEST_P(BoardArt, EverySpriteRastersVisibly)
{
    auto files = SvgFiles(GetParam().atlas);
    ASSERT_FALSE(files.empty()) << "no sprites under " << (kAtlasRoot / GetParam().atlas);
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::string text = ReadFile(file);
        // The stream reads straight from text without copying it, so text must live until the
        // stream is closed.
        SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
        ASSERT_NE(rw, nullptr);
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, 96, 96);
        // The loader leaves the stream open, so it is closed here, before the assertion below can
        // leave the test.
        SDL_RWclose(rw);
        ASSERT_NE(surface, nullptr) << IMG_GetError();
        // For a 96 x 96 surface the measured middle is 72 x 72 = 5184 pixels, so at least 104 must
        // be drawn.
        EXPECT_GT(CoveredShare(surface), 0.02);
        SDL_FreeSurface(surface);
    }
}

// Features the rasteriser drops silently: text, raster images, references, box-relative gradients.
TEST_P(BoardArt, SpritesUseOnlyWhatTheRasteriserDraws)
{
    // Matches only this attribute order and spacing, with the origin at 0 0. Groups 1 and 2 are
    // the drawing units, 3 and 4 the shown size.
    const std::regex viewBox(R"re(viewBox="0 0 (\d+) (\d+)" width="(\d+)" height="(\d+)")re");
    for (const auto& file : SvgFiles(GetParam().atlas)) {
        SCOPED_TRACE(file.filename().string());
        std::string text = ReadFile(file);
        EXPECT_EQ(text.find("<text"), std::string::npos);
        EXPECT_EQ(text.find("<image"), std::string::npos);
        EXPECT_EQ(text.find("<use"), std::string::npos);
        EXPECT_EQ(text.find("clip-path"), std::string::npos);
        EXPECT_EQ(text.find("<style"), std::string::npos);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, viewBox));
        // whole cells, drawn on 128 units and shown at 72 design pixels each, so they line up on the board
        int w = std::stoi(m[1]), h = std::stoi(m[2]);
        // A sprite three cells wide has a viewBox width of 384 and must state a width of 384 / 128
        // * 72 = 216. Backgrounds are not scaled, so both sizes must agree.
        if (GetParam().cellSized) {
            EXPECT_EQ(w % 128, 0);
            EXPECT_EQ(h % 128, 0);
            EXPECT_EQ(std::stoi(m[3]), w / 128 * 72);
            EXPECT_EQ(std::stoi(m[4]), h / 128 * 72);
        } else {
            EXPECT_EQ(std::stoi(m[3]), w);
            EXPECT_EQ(std::stoi(m[4]), h);
        }
        // "Gradient id=" fits linear and radial opening tags alike, but only where id is the first
        // attribute. Comparing totals shows that a file has a box-relative gradient, not which one
        // it is.
        size_t gradients = 0, userSpace = 0;
        for (size_t at = text.find("Gradient id="); at != std::string::npos; at = text.find("Gradient id=", at + 1))
            ++gradients;
        for (size_t at = text.find("gradientUnits=\"userSpaceOnUse\""); at != std::string::npos;
             at = text.find("gradientUnits=\"userSpaceOnUse\"", at + 1))
            ++userSpace;
        EXPECT_EQ(gradients, userSpace);
    }
}

// The names list is what templates are written from: it must match the files exactly.
TEST_P(BoardArt, NamesListMatchesTheFiles)
{
    fs::path list = kAtlasRoot / GetParam().atlas / "NAMES.md";
    ASSERT_TRUE(fs::exists(list)) << list;
    std::set<std::string> listed;
    // Takes the backticked name in the first column of a table row; headings, separators and prose
    // do not match and are skipped.
    const std::regex row(R"(^\| `([A-Za-z0-9_]+)` \|)");
    std::istringstream lines(ReadFile(list));
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, row)) {
            EXPECT_TRUE(listed.insert(m[1]).second) << "listed twice: " << m[1];
        }
    }
    std::set<std::string> files;
    for (const auto& file : SvgFiles(GetParam().atlas))
        files.insert(file.stem().string());
    // Both directions are checked one name at a time, so a failure says which name is missing and
    // on which side.
    for (const auto& name : files)
        EXPECT_TRUE(listed.count(name)) << "not in NAMES.md: " << name;
    for (const auto& name : listed)
        EXPECT_TRUE(files.count(name)) << "no file for: " << name;
}

// The atlas name becomes the last part of the test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Atlases, BoardArt,
                         ::testing::Values(AtlasCase{"board", true}, AtlasCase{"effect", true},
                                           AtlasCase{"background", false}),
                         [](const ::testing::TestParamInfo<AtlasCase>& info) { return std::string(info.param.atlas); });

} // namespace
