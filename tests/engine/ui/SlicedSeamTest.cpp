#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/FrameCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

struct ScreenSize {
    int width, height;
};

class SlicedSeams : public ::testing::TestWithParam<ScreenSize> {};

} // namespace

// Framed pictures (buttons, panels, talk boxes) are drawn in nine slices whose edges fall between
// pixels. Rasterised at the screen's scale as the game does, placed and sized at odd fractions of
// a pixel: every pixel inside a frame of one colour is that colour, none shows the clear colour
// through a line between two slices.
TEST_P(SlicedSeams, FramesOfOneColourShowNoLine)
{
    const auto [width, height] = GetParam();
    EngineHarness harness(width, height);
    FrameCapture capture(harness);
    capture.Renderer().SetClearColor({1, 0, 1, 1});
    Camera& camera = harness.AddCamera("ui camera", 0, 1.0f);
    Object& root = harness.Create("ui root");
    UIRoot& ui = root.AddComponent<UIRoot>();
    ui.SetManualSize(640, 1136);
    ui.SetFit(true, true);
    ui.SetCamera(&camera);
    root.AddComponent<UIPanel>();
    harness.Step();
    // Pictures a little apart in size and border, so that some slices' own sizes round down
    // and others up at either scale.
    std::vector<std::pair<std::string, std::string>> pictures;
    for (int k = 0; k < 5; ++k) {
        const std::string w = std::to_string(175 + k), h = std::to_string(97 + k);
        pictures.push_back({"frame" + std::to_string(k),
                            "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + w + " " + h + "\" width=\"" + w +
                                "\" height=\"" + h + "\" data-border=\"" + std::to_string(41 + k) + " " + std::to_string(43 + k) +
                                " " + std::to_string(44 + k) + " " + std::to_string(42 + k) + "\"><rect width=\"" + w +
                                "\" height=\"" + h + "\" fill=\"#3080c0\"/></svg>"});
    }
    capture.AddAtlas("seams", pictures, ui.PixelsPerUnit());

    struct Placed {
        UISprite* sprite;
        Vec2 at, size;
    };
    std::vector<Placed> frames;
    for (int i = 0; i < 40; ++i) {
        Object& o = harness.Create("frame" + std::to_string(i), &root);
        const float fraction = 0.13f * static_cast<float>(i / 5);
        const Vec2 at{-240.0f + 160.0f * static_cast<float>(i % 4) + fraction, -500.0f + 105.0f * static_cast<float>(i / 4) + fraction};
        const Vec2 size{130.0f + 1.7f * fraction, 100.0f + 1.3f * fraction};
        o.GetTransform().SetLocalPosition({at.x, at.y, 0});
        UISprite& s = o.AddComponent<UISprite>();
        s.SetSprite("seams", "frame" + std::to_string(i % 5));
        s.SetType(UISprite::Type::Sliced);
        s.SetSize(size.x, size.y);
        frames.push_back({&s, at, size});
    }
    harness.Step();
    capture.Save("sliced_seams_" + std::to_string(width) + "x" + std::to_string(height) + ".png");

    auto toScreen = [&](Vec2 units) { return camera.WorldToScreen(root.GetTransform().TransformPoint({units.x, units.y, 0})); };
    for (const Placed& f : frames) {
        SCOPED_TRACE(f.sprite->GetObject().Name());
        const Vec2 a = toScreen({f.at.x - f.size.x / 2, f.at.y - f.size.y / 2});
        const Vec2 b = toScreen({f.at.x + f.size.x / 2, f.at.y + f.size.y / 2});
        // Two pixels in from the frame's edge: the edge itself may be partly covered.
        const int x0 = static_cast<int>(std::ceil(std::min(a.x, b.x))) + 2, x1 = static_cast<int>(std::floor(std::max(a.x, b.x))) - 2;
        const int y0 = static_cast<int>(std::ceil(std::min(a.y, b.y))) + 2, y1 = static_cast<int>(std::floor(std::max(a.y, b.y))) - 2;
        ASSERT_LT(x0, x1);
        ASSERT_LT(y0, y1);
        int unlike = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const FrameCapture::Rgba p = capture.Pixel(x, y);
                unlike += std::abs(p.r - 0x30) > 4 || std::abs(p.g - 0x80) > 4 || std::abs(p.b - 0xc0) > 4;
            }
        EXPECT_EQ(unlike, 0) << "pixels of another colour inside the frame";
    }
}

INSTANTIATE_TEST_SUITE_P(GameSizes, SlicedSeams, ::testing::Values(ScreenSize{720, 1280}, ScreenSize{1080, 2340}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
