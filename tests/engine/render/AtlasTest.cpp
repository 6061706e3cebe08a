/*
 * Tests how folders of SVG pictures become atlas pages: reading sizes and pivots, packing,
 * rasterising at a scale, and the cache on disk. The tests write small pictures to a scratch
 * folder, load them with Atlas::LoadFolder or LoadAll, then check the sprites' rectangles or draw
 * them and read pixels back. Several tests load the same folder twice, once from the pictures and
 * once from the cache, and expect the same result. Registered atlases live in static state, so the
 * tests take them out again before the renderer goes.
 */
#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/FrameCapture.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>

using namespace engine;

TEST(SvgInfo, ReadsSizePivotAndBordersFromTheRootElement)
{
    struct Case {
        const char* name;
        const char* svg;
        bool readable;
        float width, height;
        bool hasPivot;
        Vec2 pivot;
        // Only the first and last of the four borders are compared.
        float borderLeft, borderTop;
    };
    // Covers both quote styles, spaces around the equals sign, commas in the view box and an
    // unclosed element, since just the root element's opening tag has to be readable.
    const Case cases[] = {
        {"width and height", R"(<svg xmlns="http://www.w3.org/2000/svg" width="72" height="36"></svg>)", true, 72, 36, false, {}, 0, 0},
        {"px units", R"(<svg width='72px' height='36px'>)", true, 72, 36, false, {}, 0, 0},
        {"view box only", R"(<?xml version="1.0"?><svg viewBox="0 0 128 256">)", true, 128, 256, false, {}, 0, 0},
        {"percent size falls back to view box", R"(<svg width="100%" height="100%" viewBox="0,0,64,32">)", true, 64, 32, false, {}, 0, 0},
        {"pivot and borders", R"(<svg width="90" height="60" data-pivot="0 1" data-border="10 5 10 20">)", true, 90, 60, true, {0, 1}, 10, 20},
        {"a longer name ending the same is not the size", R"(<svg stroke-width="3" data-height="9" width = "72" height="36">)", true, 72, 36, false, {}, 0, 0},
        {"no svg element", "<html></html>", false, 0, 0, false, {}, 0, 0},
        {"no size at all", "<svg xmlns=\"http://www.w3.org/2000/svg\">", false, 0, 0, false, {}, 0, 0},
        {"broken view box", R"(<svg viewBox="0 0 -5">)", false, 0, 0, false, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto info = Atlas::ReadSvgInfo(c.svg);
        ASSERT_EQ(info.has_value(), c.readable);
        // Unreadable cases end here, as there is nothing to dereference.
        if (!info)
            continue;
        EXPECT_FLOAT_EQ(info->width, c.width);
        EXPECT_FLOAT_EQ(info->height, c.height);
        EXPECT_EQ(info->pivot.has_value(), c.hasPivot);
        if (c.hasPivot) {
            EXPECT_EQ(*info->pivot, c.pivot);
        }
        EXPECT_FLOAT_EQ(info->border[0], c.borderLeft);
        // Borders keep the order of the attribute, so "10 5 10 20" gives 10 for the left at index
        // 0 and 20 for the top at index 3.
        EXPECT_FLOAT_EQ(info->border[3], c.borderTop);
    }
}

TEST(AtlasPacking, PicturesFillPagesWithoutOverlapAndKeepTheirColours)
{
    EngineHarness harness(64, 64);
    FrameCapture capture(harness);
    auto folder = testing_support::ScratchFolder() / "pack";
    std::filesystem::create_directories(folder);
    const char* colours[] = {"#ff0000", "#00ff00", "#0000ff", "#ffff00"};
    // Sizes run from 20 to 64 pixels in steps of 4 and colours repeat after four pictures, so s5
    // is 40 pixels and green.
    for (int i = 0; i < 12; ++i)
        std::ofstream(folder / ("s" + std::to_string(i) + ".svg")) << FrameCapture::SolidSvg(colours[i % 4], 20 + 4 * i);
    // A picture without a size and a file that isn't a picture are both left out without failing
    // the folder.
    std::ofstream(folder / "broken.svg") << "<svg></svg>";
    std::ofstream(folder / "notes.txt") << "not a sprite";

    // Pages of 128 pixels cannot hold twelve pictures of up to 64 pixels: several pages.
    auto atlas = Atlas::LoadFolder(capture.Renderer().Handle(), "pack", folder.string(), 1.0f, 128);
    ASSERT_EQ(atlas->SpriteNames().size(), 12u);
    EXPECT_GT(atlas->PageCount(), 1u);
    EXPECT_FALSE(atlas->Has("broken"));
    EXPECT_FALSE(atlas->Has("notes"));

    std::vector<const Sprite*> sprites;
    for (const auto& name : atlas->SpriteNames())
        sprites.push_back(atlas->Find(name));
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Sprite* s = sprites[i];
        ASSERT_NE(s->texture, nullptr);
        // A sprite's px, py, pw and ph are whole pixels on its page, and have to stay within it.
        EXPECT_LE(s->px + s->pw, s->texture->Width());
        EXPECT_LE(s->py + s->ph, s->texture->Height());
        // Starting at i + 1 compares each pair once and never a picture with itself.
        for (size_t j = i + 1; j < sprites.size(); ++j) {
            const Sprite* o = sprites[j];
            if (o->texture != s->texture)
                continue;
            // Two rectangles are apart if one ends before the other starts on either axis.
            // Touching is allowed: one that covers 0 to 20 and one that starts at 20 pass.
            bool apart = s->px + s->pw <= o->px || o->px + o->pw <= s->px || s->py + s->ph <= o->py || o->py + o->ph <= s->py;
            EXPECT_TRUE(apart) << s->name << " overlaps " << o->name;
        }
    }

    // Each picture still shows its own colour once drawn from its page.
    harness.AddCamera("Camera", 0, 1.0f);
    // Ownership moves to the registry, where SetSprite finds the atlas by name; the local pointer
    // is not used after this.
    Atlas::Register(std::move(atlas));
    auto& sprite = harness.Create("Sprite").AddComponent<SpriteRenderer>();
    const FrameCapture::Rgba expected[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    for (int i = 0; i < 12; ++i) {
        sprite.SetSprite("pack", "s" + std::to_string(i));
        harness.Step();
        // The middle of the 64 by 64 view. The colour follows the same i % 4 as when the files
        // were written, so s4 is red again.
        EXPECT_EQ(capture.Pixel(32, 32), expected[i % 4]) << "s" << i;
    }
    // The registry outlives this test, but the renderer the pages belong to does not.
    Atlas::Unregister("pack");
}

TEST(AtlasPacking, RasterisesAtTheGivenScaleAndKeepsDesignSize)
{
    EngineHarness harness(64, 64);
    FrameCapture capture(harness);
    auto folder = testing_support::ScratchFolder() / "scaled";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "a.svg") << FrameCapture::SolidSvg("#ff0000", 100);
    // An optional file beside the pictures that sets how many design pixels make one world unit.
    std::ofstream(folder / "atlas.json") << R"({"pixelsPerUnit": 200})";

    auto atlas = Atlas::LoadFolder(capture.Renderer().Handle(), "scaled", folder.string(), 2.0f);
    const Sprite* a = atlas->Find("a");
    ASSERT_NE(a, nullptr);
    // 200 design pixels per unit: a world unit shows as 100 interface units, so half the pixels.
    EXPECT_EQ(a->pw, 100);
    // The size stays in design pixels whatever the raster scale. The raster is 100 * 2 * 100 / 200
    // = 100 pixels wide, equal to it just by the choice of numbers.
    EXPECT_EQ(a->size, (Vec2{100, 100}));
    // 100 design pixels at 200 per unit.
    EXPECT_FLOAT_EQ(a->WorldSize().x, 0.5f);
}

// Pages rasterised once are read back from the cache on the next start; a changed picture or
// a damaged file makes the atlas rasterise again, and the pictures are the same every time.
TEST(AtlasCache, ReusesPagesUntilThePicturesChangeAndIgnoresDamagedFiles)
{
    namespace fs = std::filesystem;
    EngineHarness harness(64, 64);
    FrameCapture capture(harness);
    harness.AddCamera("Camera", 0, 1.0f);
    const fs::path root = testing_support::ScratchFolder();
    // The cache folder lies outside the art folder, and the loader has to create it.
    const fs::path folder = root / "art", cache = root / "cache";
    fs::create_directories(folder);
    // The two halves differ in colour, so a picture that comes back shifted, mirrored or mixed up
    // shows in the samples.
    std::ofstream(folder / "left.svg") << FrameCapture::SplitSvg("#ff0000", "#0000ff", 100);
    std::ofstream(folder / "solid.svg") << FrameCapture::SolidSvg("#00ff00", 100);

    std::vector<std::string> errors;
    Log::SetSink([&](Log::Level, const std::string& line) { errors.push_back(line); });
    auto cacheFiles = [&] {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(cache))
            out.push_back(e.path());
        return out;
    };
    // Loads the folder through the cache and reads the two pictures back from the screen.
    auto load = [&] {
        Atlas::Register(Atlas::LoadFolder(capture.Renderer().Handle(), "cached", folder.string(), 1.0f, 2048, cache));
        // A picture of one colour is known as such, from the pictures and from the cache alike.
        const Sprite* solid = Atlas::FindSprite("cached", "solid");
        const Sprite* left = Atlas::FindSprite("cached", "left");
        // plain is set just for a picture of a single colour and holds that colour, here pure
        // green.
        EXPECT_TRUE(solid && solid->plain && solid->plain->g == 1.0f && solid->plain->b == 0.0f && solid->plain->a == 1.0f);
        EXPECT_TRUE(left && !left->plain) << "two colours";
        auto& sprite = harness.Create("Sprite").AddComponent<SpriteRenderer>();
        std::vector<FrameCapture::Rgba> seen;
        for (const char* name : {"left", "solid"}) {
            sprite.SetSprite("cached", name);
            harness.Step();
            // One sample on each side of the middle at 32. The result holds left at 22 and 42,
            // then solid at 22 and 42, so index 2 is the first sample of "solid".
            seen.push_back(capture.Pixel(22, 32));
            seen.push_back(capture.Pixel(42, 32));
        }
        // The object goes first, with a frame after it, so nothing still draws from the atlas when
        // it is unregistered.
        sprite.GetObject().Destroy();
        harness.Step();
        Atlas::Unregister("cached");
        return seen;
    };

    const auto first = load();
    ASSERT_EQ(first[0], (FrameCapture::Rgba{255, 0, 0, 255}));
    ASSERT_EQ(first[1], (FrameCapture::Rgba{0, 0, 255, 255}));
    ASSERT_EQ(cacheFiles().size(), 1u) << "the pages were not cached";
    const fs::path file = cacheFiles().front();
    // The time of the first write, to tell a cache that was read from one that was written again
    // with the same content.
    const auto written = fs::last_write_time(file);
    EXPECT_EQ(load(), first);
    EXPECT_EQ(fs::last_write_time(file), written) << "a warm start wrote the cache again";
    EXPECT_TRUE(errors.empty());

    // A way to spoil the bytes of the cache file in place.
    struct Damage {
        const char* name;
        std::function<void(std::string&)> apply;
    };
    // Together these need a check of the content as well as of the length: the flipped byte leaves
    // the size right, and the XOR with a nonzero value is sure to change it.
    const Damage damages[] = {
        {"a pixel changed", [](std::string& b) { b[b.size() / 2] ^= 0x5a; }},
        {"cut short", [](std::string& b) { b.resize(b.size() - 100); }},
        {"emptied", [](std::string& b) { b.clear(); }},
        {"only the header left", [](std::string& b) { b.resize(16); }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        // Each round starts from a good file, because the load after the previous damage has
        // written it again.
        std::string bytes = *Files::ReadBytes(file);
        d.apply(bytes);
        ASSERT_TRUE(Files::WriteBytes(file, bytes));
        errors.clear();
        // Damage may cost time but must not change the picture: the pages are rasterised from the
        // SVG files again.
        EXPECT_EQ(load(), first);
        EXPECT_EQ(errors.size(), 1u) << "one line saying the cache was set aside";
        errors.clear();
        EXPECT_EQ(load(), first) << "the rewritten cache reads back";
        EXPECT_TRUE(errors.empty());
    }

    // A changed picture gets its own pages; the stale file goes.
    std::ofstream(folder / "solid.svg") << FrameCapture::SolidSvg("#ffff00", 100);
    auto changed = load();
    EXPECT_EQ(changed[2], (FrameCapture::Rgba{255, 255, 0, 255}));
    ASSERT_EQ(cacheFiles().size(), 1u);
    // The file name depends on the pictures, so new content gets a new name, and the count of one
    // above shows that the old file was removed.
    EXPECT_NE(cacheFiles().front(), file);
    // The sink refers to the local list of errors, so it has to be cleared before the test
    // returns.
    Log::SetSink(nullptr);
}

// A start names every folder but loads an atlas only when it is first asked for.
TEST(AtlasCache, LoadAllLoadsEachAtlasOnFirstUse)
{
    namespace fs = std::filesystem;
    EngineHarness harness(64, 64);
    FrameCapture capture(harness);
    const fs::path root = testing_support::ScratchFolder();
    for (const char* name : {"first", "second"}) {
        fs::create_directories(root / "art" / name);
        std::ofstream(root / "art" / name / "dot.svg") << FrameCapture::SolidSvg("#ff0000", 16);
    }
    const fs::path cache = root / "cache";
    // Each folder under art becomes an atlas named after it; at this point no pictures have been
    // read into pages.
    Atlas::LoadAll(capture.Renderer().Handle(), (root / "art").string(), 1.0f, cache);
    EXPECT_FALSE(fs::exists(cache)) << "nothing is rasterised before it is asked for";
    // The single-string form names atlas and picture together, and the lookup is what loads the
    // atlas.
    ASSERT_NE(Atlas::FindSprite("second/dot"), nullptr);
    ASSERT_TRUE(fs::exists(cache));
    std::vector<std::string> cached;
    for (const auto& e : fs::directory_iterator(cache))
        cached.push_back(e.path().filename().string());
    // Just the atlas that was asked for has been rasterised; "first" has left no file yet.
    ASSERT_EQ(cached.size(), 1u);
    EXPECT_TRUE(cached[0].starts_with("atlas-second-"));
    // Get loads on first use as well, while an unknown name gives null.
    ASSERT_NE(Atlas::Get("first"), nullptr);
    EXPECT_EQ(Atlas::Get("missing"), nullptr);
    Atlas::UnloadAll();
}

// A screen's pictures (one name prefix) share pages, and a page takes memory in the renderer
// only while something on it is drawn: from fresh pictures and from the cache alike.
TEST(AtlasCache, PagesHoldOneScreensPicturesAndUploadWhenFirstDrawn)
{
    namespace fs = std::filesystem;
    EngineHarness harness(64, 64);
    FrameCapture capture(harness);
    harness.AddCamera("Camera", 0, 1.0f);
    const fs::path root = testing_support::ScratchFolder();
    const fs::path folder = root / "screens";
    fs::create_directories(folder);
    // Sizes interleave, so packing by size alone would mix the two screens on every page.
    for (int i = 0; i < 4; ++i) {
        // Title pictures measure 50, 48, 46 and 44 pixels, map pictures 49, 47, 45 and 43. Four of
        // one screen fit a 128 pixel page two by two, as 50 + 48 is 98. All eight cover 17340
        // pixels, more than the 16384 of a page, so there have to be two.
        std::ofstream(folder / ("title_" + std::to_string(i) + ".svg")) << FrameCapture::SolidSvg("#ff0000", 50 - 2 * i);
        std::ofstream(folder / ("map_" + std::to_string(i) + ".svg")) << FrameCapture::SolidSvg("#0000ff", 49 - 2 * i);
    }
    // The first pass rasterises and fills the cache, the second finds it there.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "rasterised" : "from the cache");
        Atlas* atlas = Atlas::Register(Atlas::LoadFolder(capture.Renderer().Handle(), "screens", folder.string(), 1.0f, 128, root / "cache"));
        ASSERT_EQ(atlas->SpriteNames().size(), 8u);
        // Sets of page pointers: a size of one means that the screen's four pictures share a page.
        std::set<const Texture*> title, map;
        for (int i = 0; i < 4; ++i) {
            title.insert(atlas->Find("title_" + std::to_string(i))->texture);
            map.insert(atlas->Find("map_" + std::to_string(i))->texture);
        }
        ASSERT_EQ(title.size(), 1u);
        ASSERT_EQ(map.size(), 1u);
        ASSERT_NE(*title.begin(), *map.begin());
        for (size_t p = 0; p < atlas->PageCount(); ++p)
            EXPECT_FALSE(atlas->Page(p)->Uploaded()) << "page " << p << " before any drawing";

        auto& sprite = harness.Create("Sprite").AddComponent<SpriteRenderer>();
        sprite.SetSprite("screens", "title_2");
        // Drawing is what uploads a page, so a frame has to run before Uploaded is checked.
        harness.Step();
        EXPECT_EQ(capture.Pixel(32, 32), (FrameCapture::Rgba{255, 0, 0, 255}));
        EXPECT_TRUE((*title.begin())->Uploaded());
        EXPECT_FALSE((*map.begin())->Uploaded()) << "the other screen's page was uploaded too";
        sprite.SetSprite("screens", "map_1");
        harness.Step();
        EXPECT_EQ(capture.Pixel(32, 32), (FrameCapture::Rgba{0, 0, 255, 255}));

        // The screen left behind lets its page go, and gets it back when shown again.
        Atlas::ReleaseIdlePages();
        sprite.SetSprite("screens", "title_0");
        harness.Step();
        // A page is idle if nothing on it was drawn since the previous release. The map page was
        // drawn just before the first call, but between the two calls only title_0 was shown, so
        // now the map page is let go.
        Atlas::ReleaseIdlePages();
        EXPECT_TRUE((*title.begin())->Uploaded());
        EXPECT_FALSE((*map.begin())->Uploaded()) << "an idle page was kept";
        sprite.SetSprite("screens", "map_3");
        harness.Step();
        // The released page is uploaded again as soon as something on it is drawn, with its pixels
        // intact.
        EXPECT_EQ(capture.Pixel(32, 32), (FrameCapture::Rgba{0, 0, 255, 255}));
        sprite.GetObject().Destroy();
        harness.Step();
        // Removed so that the next pass loads a new atlas with pages that haven't been uploaded.
        Atlas::Unregister("screens");
    }
}

// Each picture knows its largest fully opaque rectangle, and its page lists it for the renderer
// to skip what it hides: a rounded panel, a frame with a see-through middle, a see-through
// picture; rasterised and read from the cache alike.
TEST(AtlasCache, PicturesKnowTheirLargestOpaqueRectangle)
{
    namespace fs = std::filesystem;
    EngineHarness harness(64, 64);
    FrameCapture capture(harness);
    const fs::path root = testing_support::ScratchFolder();
    const fs::path folder = root / "opaque";
    fs::create_directories(folder);
    // The view box equals the size, so at scale 1 the numbers in the body are pixels of the
    // picture.
    auto svg = [](const std::string& body) {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60\" height=\"40\" viewBox=\"0 0 60 40\">" + body + "</svg>";
    };
    // An opaque band across a see-through strip at the top: the band is the largest rectangle.
    std::ofstream(folder / "banded.svg") << svg("<rect width=\"60\" height=\"10\" fill=\"#ff0000\" fill-opacity=\"0.5\"/>"
                                                "<rect y=\"10\" width=\"60\" height=\"30\" fill=\"#ff0000\"/>");
    // Opaque on the left two thirds, a hole in the right third.
    std::ofstream(folder / "holed.svg") << svg("<rect width=\"40\" height=\"40\" fill=\"#00ff00\"/>"
                                               "<rect x=\"40\" width=\"20\" height=\"15\" fill=\"#00ff00\"/>"
                                               "<rect x=\"40\" y=\"25\" width=\"20\" height=\"15\" fill=\"#00ff00\"/>");
    // Covered all over, but at 0.8 opacity, so no pixel counts as opaque.
    std::ofstream(folder / "glass.svg") << svg("<rect width=\"60\" height=\"40\" fill=\"#0000ff\" fill-opacity=\"0.8\"/>");
    struct Expected {
        const char* name;
        SDL_Rect within; // the opaque rectangle, from the picture's corner
    };
    // "banded" has its 60 by 30 band below the strip. In "holed" the left block of 40 by 40 has
    // 1600 pixels and beats the full-width strips of 60 by 15, which have 900. "glass" expects an
    // empty rectangle.
    const Expected expected[] = {{"banded", {0, 10, 60, 30}}, {"holed", {0, 0, 40, 40}}, {"glass", {0, 0, 0, 0}}};
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "rasterised" : "from the cache");
        auto atlas = Atlas::LoadFolder(capture.Renderer().Handle(), "opaque", folder.string(), 1.0f, 256, root / "cache");
        for (const Expected& e : expected) {
            SCOPED_TRACE(e.name);
            const Sprite* s = atlas->Find(e.name);
            ASSERT_NE(s, nullptr);
            const auto& areas = s->texture->OpaqueAreas();
            // The expected rectangle is moved by the picture's place on the page: if "banded" lay
            // at (4, 6), its band would be at (4, 16).
            const SDL_Rect onPage{s->px + e.within.x, s->py + e.within.y, e.within.w, e.within.h};
            // The page may list areas of the other pictures too, so the test looks for this one
            // among them, in whatever order.
            const bool listed = std::any_of(areas.begin(), areas.end(), [&](const SDL_Rect& r) {
                return r.x == onPage.x && r.y == onPage.y && r.w == onPage.w && r.h == onPage.h;
            });
            if (e.within.w == 0) {
                // One side of zero is enough to make the rectangle empty; its position doesn't
                // matter then.
                EXPECT_EQ(s->opaqueW * s->opaqueH, 0);
                continue;
            }
            EXPECT_EQ(s->opaqueX, onPage.x);
            EXPECT_EQ(s->opaqueY, onPage.y);
            EXPECT_EQ(s->opaqueW, onPage.w);
            EXPECT_EQ(s->opaqueH, onPage.h);
            EXPECT_TRUE(listed) << "the page does not list it";
        }
    }
}
