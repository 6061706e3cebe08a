/*
 * Feeds squares with known positions and render states to a DrawBatcher, flushes it, and compares
 * the batches handed to the callback with a table of expected textures and triangle counts. Each
 * draw carries its bounds as well as its corners, so a case decides by position alone whether two
 * squares overlap. No picture is drawn; the renderer is there to create the two textures that tell
 * the batches apart.
 */
#include "engine/render/DrawBatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A square's two triangles at (x, y), side pixels wide, and the pixels it may touch.
struct Square {
    // Order matters: the index list in the test splits the square along the line from corner 0 to
    // corner 2.
    std::vector<SDL_Vertex> corners;
    SDL_Rect bounds;
};

Square At(int x, int y, int side = 10)
{
    auto corner = [](int cx, int cy) { return SDL_Vertex{{static_cast<float>(cx), static_cast<float>(cy)}, {255, 255, 255, 255}, {0, 0}}; };
    return {{corner(x, y), corner(x + side, y), corner(x + side, y + side), corner(x, y + side)}, {x, y, side, side}};
}

} // namespace

// Draws join an earlier batch of their state only past batches they do not overlap, and only
// while reordering is on; a clip that cuts nothing is dropped, one that cuts is kept.
TEST(DrawBatcher, DrawsJoinEarlierBatchesOnlyPastWhatTheyDoNotOverlap)
{
    // Declared before the textures so that it is destroyed after them.
    auto renderer = Renderer::CreateOffscreen(64, 64);
    ASSERT_NE(renderer, nullptr);
    auto a = Texture::FromRgba(renderer->Handle(), 4, 4, nullptr);
    auto b = Texture::FromRgba(renderer->Handle(), 4, 4, nullptr);
    ASSERT_TRUE(a && b);
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    struct Draw {
        const Texture* texture;
        Square square;
        std::optional<SDL_Rect> clip = std::nullopt;
        BlendMode blend = BlendMode::Alpha;
    };
    struct Case {
        const char* name;
        std::vector<Draw> draws;
        bool reorder;
        // Batches in the order drawn: texture and triangles.
        std::vector<std::pair<const Texture*, size_t>> batches;
    };
    const SDL_Rect all{0, 0, 64, 64}, half{0, 0, 32, 64};
    // Worked through: At(20, 0) spans x 20 to 30 and y 0 to 10, so At(25, 5) overlaps it and may
    // not move ahead of it, while At(40, 0) may. With half ending at x 32, At(28, 0) reaches 38
    // and keeps its clip, and At(40, 0) lies wholly outside.
    const Case cases[] = {
        {"apart: the third joins the first", {{a.get(), At(0, 0)}, {b.get(), At(20, 0)}, {a.get(), At(40, 0)}}, true,
         {{a.get(), 4}, {b.get(), 2}}},
        {"on the one between: drawn after it", {{a.get(), At(0, 0)}, {b.get(), At(20, 0)}, {a.get(), At(25, 5)}}, true,
         {{a.get(), 2}, {b.get(), 2}, {a.get(), 2}}},
        {"on the one it joins: still joins", {{a.get(), At(0, 0)}, {b.get(), At(20, 0)}, {a.get(), At(5, 5)}}, true,
         {{a.get(), 4}, {b.get(), 2}}},
        {"another blend is another batch", {{a.get(), At(0, 0)}, {b.get(), At(20, 0)}, {a.get(), At(40, 0), std::nullopt, BlendMode::Additive}},
         true, {{a.get(), 2}, {b.get(), 2}, {a.get(), 2}}},
        {"turned off: only neighbours join", {{a.get(), At(0, 0)}, {a.get(), At(12, 0)}, {b.get(), At(20, 20)}, {a.get(), At(40, 0)}},
         false, {{a.get(), 4}, {b.get(), 2}, {a.get(), 2}}},
        {"a clip that cuts nothing goes", {{a.get(), At(0, 0)}, {a.get(), At(20, 0), all}}, true, {{a.get(), 4}}},
        {"a clip that cuts stays", {{a.get(), At(0, 0)}, {a.get(), At(28, 0), half}}, true, {{a.get(), 2}, {a.get(), 2}}},
        {"clipped away: not drawn", {{a.get(), At(40, 0), half}}, true, {}},
    };
    // One batcher serves all the cases, so each flush has to leave it empty for the next.
    DrawBatcher batcher;
    for (const Case& c : cases) {
        batcher.SetReordering(c.reorder);
        for (const Draw& d : c.draws)
            batcher.Add({d.texture, d.blend, d.clip}, d.square.bounds, d.square.corners, quad);
        std::vector<std::pair<const Texture*, size_t>> sent;
        batcher.Flush([&](const DrawBatcher::State& state, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
            // Three indices make a triangle: two joined squares give 12 indices, so 4.
            sent.push_back({state.texture, indices.size() / 3});
            // Joined squares share one vertex list, so the second square's indices must stay
            // within the merged list. The cast turns a negative index into a huge one, which fails
            // too. A failed assertion leaves only this callback, not the test.
            for (int index : indices)
                ASSERT_LT(static_cast<size_t>(index), vertices.size()) << c.name;
        });
        EXPECT_EQ(sent, c.batches) << c.name;
        EXPECT_TRUE(batcher.Empty()) << c.name;
    }
}
