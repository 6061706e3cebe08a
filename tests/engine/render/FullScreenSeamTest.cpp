#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/FrameCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace engine;

namespace {

// Sixteen upright stripes of different greys: the picture changes across, never down.
std::string StripesSvg()
{
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"64\" viewBox=\"0 0 256 64\">";
    for (int i = 0; i < 16; ++i) {
        char grey[8];
        std::snprintf(grey, sizeof grey, "#%02x%02x%02x", 16 * i, 255 - 16 * i, 8 * i);
        svg += "<rect x=\"" + std::to_string(16 * i) + "\" y=\"0\" width=\"16\" height=\"64\" fill=\"" + grey + "\"/>";
    }
    return svg + "</svg>";
}

struct ScreenSize {
    int width, height;
};

class FullScreenSeams : public ::testing::TestWithParam<ScreenSize> {};

} // namespace

// A dimmer and a picture that fill the screen, straight and turned: the software renderer gets
// them whole or in pieces, and a seam between pieces would show as a line of the clear colour
// (a gap) or of a darker tint (an overlap drawn twice).
TEST_P(FullScreenSeams, DimmersAndPicturesShowNoLine)
{
    const auto [width, height] = GetParam();
    EngineHarness harness(width, height);
    FrameCapture capture(harness);
    const FrameCapture::Rgba clear{255, 0, 255, 255};
    capture.Renderer().SetClearColor({1, 0, 1, 1});
    // A hundred pixels to the unit, and a sprite is a unit across.
    harness.AddCamera("camera", 0, static_cast<float>(height) / 200.0f);
    capture.AddAtlas("seams", {{"stripes", StripesSvg()}, {"white", FrameCapture::SolidSvg("#ffffff")}});

    struct Case {
        const char* name;
        const char* sprite;
        Vec2 size; // in units
        Color color;
        float degrees;
        float cover; // times the screen's size
    };
    const Case cases[] = {
        {"dimmer", "white", {1, 1}, {0.05f, 0.0f, 0.1f, 0.62f}, 0.0f, 1.0f},
        {"turned_dimmer", "white", {1, 1}, {0.05f, 0.0f, 0.1f, 0.62f}, 7.0f, 1.6f},
        {"picture", "stripes", {2.56f, 0.64f}, Color::White(), 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        const std::string shot = std::string("seams_") + c.name + "_" + std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(shot);
        Object& o = harness.Create(c.name);
        auto& sr = o.AddComponent<SpriteRenderer>();
        sr.SetSprite("seams", c.sprite);
        sr.SetColor(c.color);
        o.GetTransform().SetLocalScale({c.cover * static_cast<float>(width) / 100.0f / c.size.x,
                                        c.cover * static_cast<float>(height) / 100.0f / c.size.y, 1});
        o.GetTransform().SetLocalEuler({0, 0, c.degrees});
        harness.Step();
        capture.Save(shot + ".png");

        EXPECT_EQ(capture.Count([&](FrameCapture::Rgba p) { return p == clear; }), 0) << "a gap shows the clear colour";
        if (c.sprite == std::string("white")) {
            const FrameCapture::Rgba tint = capture.Pixel(width / 2, height / 2);
            EXPECT_EQ(capture.Count([&](FrameCapture::Rgba p) { return p != tint; }), 0) << "every pixel the one tint";
        } else {
            int unlike = 0;
            for (int y = 1; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    unlike += capture.Pixel(x, y) != capture.Pixel(x, 0);
            EXPECT_EQ(unlike, 0) << "every row as the first one";
        }
        o.Destroy();
        harness.Step();
    }
}

INSTANTIATE_TEST_SUITE_P(GameSizes, FullScreenSeams, ::testing::Values(ScreenSize{720, 1280}, ScreenSize{1080, 2340}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
