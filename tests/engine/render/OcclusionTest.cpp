#include "engine/render/Occlusion.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

using namespace engine;

namespace {

bool Inside(const SDL_Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

ScreenVertex Corner(float x, float y, float u, float v, Color color) { return ScreenVertex{{x, y}, color, {u, v}}; }

// A straight quad at (x, y), w by h pixels, showing the texture's texels from (u, v) on, scale
// texels a pixel (none: a plain fill of the colour).
void Quad(DrawList& list, int order, const Texture* texture, float x, float y, float w, float h, float u = 0, float v = 0,
          float scale = 1, Color color = Color::White(), BlendMode blend = BlendMode::Alpha)
{
    const float tw = texture ? static_cast<float>(texture->Width()) : 1, th = texture ? static_cast<float>(texture->Height()) : 1;
    // A negative size mirrors the picture.
    const float u0 = u / tw, v0 = v / th, u1 = (u + std::fabs(w) * scale) / tw, v1 = (v + std::fabs(h) * scale) / th;
    const ScreenVertex corners[4] = {Corner(x, y + h, u0, v1, color), Corner(x + w, y + h, u1, v1, color),
                                     Corner(x + w, y, u1, v0, color), Corner(x, y, u0, v0, color)};
    list.AddQuad(SortKey{order}, texture, corners, blend);
}

// Every test picture: a 64-pixel square opaque but for a see-through ring four texels wide.
std::vector<std::uint8_t> Ringed(int size = 64, int ring = 4)
{
    std::vector<std::uint8_t> pixels(static_cast<size_t>(size * size * 4));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            std::uint8_t* p = &pixels[static_cast<size_t>((y * size + x) * 4)];
            const bool edge = x < ring || y < ring || x >= size - ring || y >= size - ring;
            p[0] = static_cast<std::uint8_t>(x * 4);
            p[1] = static_cast<std::uint8_t>(y * 4);
            p[2] = 200;
            p[3] = edge ? static_cast<std::uint8_t>(40 + x + y) : 255;
        }
    return pixels;
}

} // namespace

// What no cover hides comes out as rectangles that neither overlap nor touch a cover, and
// together with the covers fill the area.
TEST(Occlusion, UncoveredPartsTileWhatNoCoverHides)
{
    std::mt19937 random(7);
    std::vector<SDL_Rect> parts;
    for (int trial = 0; trial < 300; ++trial) {
        const SDL_Rect area{static_cast<int>(random() % 10), static_cast<int>(random() % 10), 1 + static_cast<int>(random() % 40),
                            1 + static_cast<int>(random() % 30)};
        std::vector<SDL_Rect> covers(random() % 8);
        for (SDL_Rect& c : covers)
            c = {static_cast<int>(random() % 50) - 5, static_cast<int>(random() % 40) - 5, 1 + static_cast<int>(random() % 25),
                 1 + static_cast<int>(random() % 25)};
        Occlusion::Uncovered(area, covers, parts);
        for (int y = area.y - 2; y < area.y + area.h + 2; ++y)
            for (int x = area.x - 2; x < area.x + area.w + 2; ++x) {
                int inParts = 0;
                for (const SDL_Rect& p : parts)
                    inParts += Inside(p, x, y);
                bool covered = false;
                for (const SDL_Rect& c : covers)
                    covered = covered || Inside(c, x, y);
                const int expected = Inside(area, x, y) && !covered ? 1 : 0;
                ASSERT_EQ(inParts, expected) << "trial " << trial << " at " << x << "," << y;
            }
    }
}

// A quad hides behind it only the pixels whose samples read opaque texels with room to spare,
// shown texel for pixel, enlarged, mirrored or not over the opaque area at all.
TEST(Occlusion, OnlyPixelsSampledWellInsideTheOpaqueAreaHide)
{
    const SDL_Rect opaque{10, 20, 40, 30}; // texels 10..49 across, 20..49 down
    struct Case {
        const char* name;
        float x0, y0, x1, y1, u0, v0, u1, v1;
        SDL_Rect expected;
    };
    const Case cases[] = {
        // Texel for pixel: two texels kept clear of each edge.
        {"texel for pixel", 100, 200, 140, 230, 10, 20, 50, 50, {102, 202, 36, 26}},
        {"larger than the opaque area", 90, 190, 160, 250, 0, 10, 70, 70, {102, 202, 36, 26}},
        // Twice as large: four pixels a side.
        {"enlarged", 0, 0, 80, 60, 10, 20, 50, 50, {4, 4, 72, 52}},
        {"mirrored", 0, 0, 40, 30, 50, 50, 10, 20, {2, 2, 36, 26}},
        {"beside the opaque area", 0, 0, 10, 10, 60, 60, 70, 70, {0, 0, 0, 0}},
        {"thinner than the margins", 0, 0, 2, 30, 10, 20, 12, 50, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SDL_Rect r = Occlusion::OpaquePixels(c.x0, c.y0, c.x1, c.y1, c.u0, c.v0, c.u1, c.v1, opaque);
        if (c.expected.w == 0) {
            EXPECT_TRUE(r.w <= 0 || r.h <= 0);
            continue;
        }
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.w, c.expected.w);
        EXPECT_EQ(r.h, c.expected.h);
    }
}

// Hidden: what lies wholly behind opaque covers. Not hidden: what lies behind see-through or
// additive quads, or behind a cover drawn between a mask's copy of the frame and the mask.
// A big background is drawn only where it shows.
TEST(Occlusion, HidesWhatOpaqueCoversHideButNotWhatAMaskShows)
{
    Texture background(nullptr, 200, 160), cover(nullptr, 64, 64);
    cover.SetOpaqueAreas({{4, 4, 56, 56}});
    DrawList list;
    Quad(list, 0, &background, 0, 0, 200, 160);                     // 0: drawn in parts
    Quad(list, 1, nullptr, 30, 30, 40, 40, 0, 0, 1, {1, 0, 0, 1});   // 1: behind the cover
    Quad(list, 1, nullptr, 70, 30, 20, 20, 0, 0, 1, {0, 1, 0, 1});   // 2: only half behind it
    Quad(list, 1, nullptr, 125, 5, 10, 10, 0, 0, 1, {0, 0, 1, 1});   // 3: behind a see-through quad
    Quad(list, 1, nullptr, 165, 5, 10, 10, 0, 0, 1, {0, 0, 1, 1});   // 4: behind an additive quad
    Quad(list, 1, nullptr, 30, 110, 30, 30, 0, 0, 1, {1, 1, 0, 1});  // 5: behind a cover the mask shows
    Quad(list, 2, &cover, 20, 20, 64, 64);                           // 6: opaque from 26 to 78
    Quad(list, 3, nullptr, 120, 0, 30, 30, 0, 0, 1, {1, 1, 1, 0.5f});
    Quad(list, 3, nullptr, 160, 0, 30, 30, 0, 0, 1, {1, 1, 1, 1}, BlendMode::Additive);
    Quad(list, 6, nullptr, 20, 100, 60, 50, 0, 0, 1, {0, 1, 1, 1}); // drawn after the mask's copy
    const Vec2 mask[4] = {{0, 120}, {50, 120}, {50, 160}, {0, 160}};
    const int maskTris[6] = {0, 1, 2, 0, 2, 3};
    list.AddBackdrop(SortKey{10}, 5, mask, maskTris);
    list.Sort();

    Occlusion occlusion;
    occlusion.Find(list, 200, 160);
    const auto& commands = list.Commands();
    auto at = [&](unsigned sequence) {
        for (size_t i = 0; i < commands.size(); ++i)
            if (commands[i].sequence == sequence)
                return i;
        return commands.size();
    };
    EXPECT_TRUE(occlusion.Hidden(at(1)));
    for (unsigned shown : {2u, 3u, 4u, 5u, 6u}) {
        EXPECT_FALSE(occlusion.Hidden(at(shown))) << shown;
        EXPECT_TRUE(occlusion.Parts(at(shown)).empty()) << shown;
    }
    // The background's parts are the screen but for the opaque middle of the cover and the
    // opaque plain quads: the cover the mask shows over hides nothing.
    const auto parts = occlusion.Parts(at(0));
    ASSERT_FALSE(parts.empty());
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 200; ++x) {
            int count = 0;
            for (const SDL_Rect& p : parts)
                count += Inside(p, x, y);
            bool hidden = Inside({26, 26, 52, 52}, x, y);
            // Quads smaller than 256 pixels are too small to count.
            for (const SDL_Rect& plain : {SDL_Rect{30, 30, 40, 40}, SDL_Rect{70, 30, 20, 20}, SDL_Rect{30, 110, 30, 30}})
                hidden = hidden || Inside(plain, x, y);
            ASSERT_EQ(count, hidden ? 0 : 1) << x << "," << y;
        }
}

// Coarsened parts still cover each shown pixel once and overlap nowhere; only gaps cheaper than
// the cost are drawn over, and a board of tiles with thin seams between comes out as a few parts.
TEST(Occlusion, CoarsenedPartsCoverWhatShowsOnceAndJoinOnlyCheapGaps)
{
    std::mt19937 random(11);
    std::vector<SDL_Rect> parts;
    for (int trial = 0; trial < 300; ++trial) {
        const SDL_Rect area{0, 0, 1 + static_cast<int>(random() % 60), 1 + static_cast<int>(random() % 40)};
        std::vector<SDL_Rect> covers(random() % 10);
        for (SDL_Rect& c : covers)
            c = {static_cast<int>(random() % 60) - 5, static_cast<int>(random() % 40) - 5, 1 + static_cast<int>(random() % 25),
                 1 + static_cast<int>(random() % 25)};
        const int cost = static_cast<int>(random() % 200);
        Occlusion::Uncovered(area, covers, parts);
        const std::vector<SDL_Rect> fine = parts;
        Occlusion::Coarsen(parts, cost);
        ASSERT_LE(parts.size(), fine.size());
        int added = 0;
        for (int y = 0; y < area.h; ++y)
            for (int x = 0; x < area.w; ++x) {
                int inParts = 0, inFine = 0;
                for (const SDL_Rect& p : parts)
                    inParts += Inside(p, x, y);
                for (const SDL_Rect& p : fine)
                    inFine += Inside(p, x, y);
                ASSERT_LE(inParts, 1) << "trial " << trial << " at " << x << "," << y;
                ASSERT_GE(inParts, inFine) << "trial " << trial << " at " << x << "," << y;
                added += inParts - inFine;
            }
        if (cost == 0)
            EXPECT_EQ(added, 0) << "trial " << trial;
        // Each join draws over fewer hidden pixels than it costs.
        EXPECT_LE(added, static_cast<long long>(fine.size() - parts.size()) * cost) << "trial " << trial;
    }

    // Nine by nine tiles 74 pixels apart with 4-pixel seams between them, over a 720-pixel row.
    std::vector<SDL_Rect> tiles;
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 9; ++column)
            tiles.push_back({10 + column * 78, 100 + row * 78, 74, 74});
    Occlusion::Uncovered({0, 0, 720, 900}, tiles, parts);
    const size_t seams = parts.size();
    Occlusion::Coarsen(parts, 90 * 90);
    EXPECT_GE(seams, 90u);
    EXPECT_LE(parts.size(), 20u);
    Occlusion::Uncovered({0, 0, 720, 900}, tiles, parts);
    Occlusion::Coarsen(parts, 74 * 74); // a tile between two seams is not worth one part less
    EXPECT_GE(parts.size(), 90u);
}

// Leaving out what is hidden, drawing a mask's part of the frame again rather than copying
// it and batching draws out of turn change no pixel, with pictures enlarged, mirrored, see-through at their edges and a mask
// showing the frame from before a cover.
TEST(Occlusion, AFrameIsTheSameWithAndWithoutShortcuts)
{
    auto renderer = Renderer::CreateOffscreen(200, 160);
    ASSERT_NE(renderer, nullptr);
    std::vector<std::uint8_t> gradient(200 * 160 * 4);
    for (int i = 0; i < 200 * 160; ++i) {
        gradient[static_cast<size_t>(i * 4)] = static_cast<std::uint8_t>(i % 200);
        gradient[static_cast<size_t>(i * 4 + 1)] = static_cast<std::uint8_t>(i / 200);
        gradient[static_cast<size_t>(i * 4 + 2)] = static_cast<std::uint8_t>(i * 7);
        gradient[static_cast<size_t>(i * 4 + 3)] = 255;
    }
    const auto ringed = Ringed();
    auto background = Texture::FromRgba(renderer->Handle(), 200, 160, gradient.data());
    auto cover = Texture::FromRgba(renderer->Handle(), 64, 64, ringed.data());
    ASSERT_TRUE(background && cover);
    cover->SetOpaqueAreas({{4, 4, 56, 56}});

    auto frame = [&](bool shortcuts) {
        DrawList list;
        Quad(list, 0, background.get(), 0, 0, 200, 160);
        Quad(list, 1, background.get(), 30, 30, 40, 40, 50, 50, 1, {1, 0.5f, 0.5f, 1});
        Quad(list, 1, nullptr, 100, 40, 60, 60, 0, 0, 1, {0.2f, 0.9f, 0.3f, 1});
        Quad(list, 1, nullptr, 120, 60, 30, 30, 0, 0, 1, {0.9f, 0.2f, 0.3f, 1});
        Quad(list, 2, cover.get(), 20, 20, 64, 64);
        Quad(list, 2, cover.get(), 95, 35, 96, 72, 0, 0, 0.5f); // enlarged unevenly
        Quad(list, 2, cover.get(), 150, 110, -64, 48, 0, 0, 1); // mirrored
        Quad(list, 3, nullptr, 10, 100, 60, 50, 0, 0, 1, {0.9f, 0.9f, 0.1f, 0.5f});
        // Batched out of turn: the second picture of the page joins the first, the third lies
        // on the glow drawn before it and must stay after it.
        Quad(list, 4, background.get(), 160, 4, 30, 20, 10, 10, 1, {1, 1, 1, 0.7f});
        Quad(list, 4, cover.get(), 120, 96, 30, 30, 0, 0, 1, {1, 1, 1, 0.8f}, BlendMode::Additive);
        Quad(list, 4, background.get(), 4, 4, 12, 12, 40, 40, 1, {1, 1, 1, 0.6f});
        Quad(list, 4, background.get(), 130, 104, 24, 24, 60, 20, 1, {1, 1, 1, 0.5f});
        Quad(list, 6, cover.get(), 20, 100, 64, 64);
        // The mask's copy of the frame comes out 64 pixels square: its texels then fall exactly
        // on the copy's page coordinates, whichever renderer rounds them.
        const Vec2 mask[4] = {{0, 97}, {62, 97}, {62, 160}, {0, 160}};
        const int maskTris[6] = {0, 1, 2, 0, 2, 3};
        list.AddBackdrop(SortKey{10}, 5, mask, maskTris);
        renderer->SetShortcuts(shortcuts);
        renderer->RenderList(list);
        SDL_Surface* read = renderer->ReadFrame();
        std::vector<std::uint8_t> pixels(static_cast<const std::uint8_t*>(read->pixels),
                                         static_cast<const std::uint8_t*>(read->pixels) + read->pitch * read->h);
        SDL_FreeSurface(read);
        return pixels;
    };
    const auto whole = frame(false);
    const auto skipped = frame(true);
    ASSERT_EQ(whole.size(), skipped.size());
    size_t differing = 0;
    for (size_t i = 0; i < whole.size(); ++i)
        differing += whole[i] != skipped[i];
    EXPECT_EQ(differing, 0u);
}

// A mask is drawn again only where its two triangles fill a rectangle on whole pixels, whether
// its corners are shared (as given) or repeated (as cut to the camera's view).
TEST(Occlusion, TwoTrianglesFillARectangleOnlyWithOppositeCornersLeftOut)
{
    auto at = [](float x, float y) { return SDL_Vertex{{x, y}, {255, 255, 255, 255}, {0, 0}}; };
    struct Case {
        const char* name;
        std::vector<SDL_Vertex> corners;
        int tris[6];
        bool fills;
    };
    const Case cases[] = {
        {"shared corners", {at(0, 0), at(8, 0), at(8, 6), at(0, 6)}, {0, 1, 2, 0, 2, 3}, true},
        {"repeated corners", {at(0, 0), at(8, 0), at(8, 6), at(0, 0), at(8, 6), at(0, 6)}, {0, 1, 2, 3, 4, 5}, true},
        {"the other diagonal", {at(0, 0), at(8, 0), at(8, 6), at(0, 6)}, {0, 1, 3, 1, 2, 3}, true},
        {"one half twice", {at(0, 0), at(8, 0), at(8, 6), at(0, 6)}, {0, 1, 2, 0, 1, 2}, false},
        {"overlapping halves", {at(0, 0), at(8, 0), at(8, 6), at(0, 6)}, {0, 1, 2, 1, 2, 3}, false},
        {"off whole pixels", {at(0, 0), at(8.5f, 0), at(8.5f, 6), at(0, 6)}, {0, 1, 2, 0, 2, 3}, false},
        {"a corner inside", {at(0, 0), at(8, 0), at(4, 3), at(0, 6)}, {0, 1, 2, 0, 2, 3}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Occlusion::FillsRectangle(c.tris, c.corners.data()), c.fills) << c.name;
}
