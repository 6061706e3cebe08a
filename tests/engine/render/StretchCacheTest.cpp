#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StretchCache.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/FrameCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace engine;

namespace {

// Four quarters of different colours: a copy turned, mirrored or taken from the wrong place
// puts a quarter where another belongs.
const char* kQuarters = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"60\" viewBox=\"0 0 40 60\">"
                        "<rect width=\"20\" height=\"30\" fill=\"#e02020\"/><rect x=\"20\" width=\"20\" height=\"30\" fill=\"#20c040\"/>"
                        "<rect y=\"30\" width=\"20\" height=\"30\" fill=\"#2040e0\"/><rect x=\"20\" y=\"30\" width=\"20\" height=\"30\" fill=\"#f0e020\"/></svg>";

bool Near(FrameCapture::Rgba a, FrameCapture::Rgba b)
{
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3 && std::abs(a.a - b.a) <= 3;
}

} // namespace

// A small picture stretched over most of the screen is drawn from a copy at its shown size from
// its second frame on; the copy shows what the stretched picture showed, tinted, see-through and
// mirrored alike.
TEST(StretchCache, ACopyShowsWhatTheStretchedPictureShowed)
{
    EngineHarness harness(720, 1280);
    FrameCapture capture(harness);
    capture.Renderer().SetClearColor({0.1f, 0.1f, 0.1f, 1});
    harness.AddCamera("camera", 0, 6.4f); // a hundred pixels to the unit
    capture.AddAtlas("stretch", {{"quarters", kQuarters}});

    struct Case {
        const char* name;
        Color color;
        bool flipX, flipY;
    };
    const Case cases[] = {
        {"plain", Color::White(), false, false},
        {"tinted_see_through", {1, 0.5f, 0.25f, 0.6f}, false, false},
        {"mirrored", Color::White(), true, false},
        {"upside_down", Color::White(), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& o = harness.Create(c.name);
        auto& sprite = o.AddComponent<SpriteRenderer>();
        sprite.SetSprite("stretch", "quarters");
        sprite.SetColor(c.color);
        sprite.SetFlipX(c.flipX);
        sprite.SetFlipY(c.flipY);
        o.GetTransform().SetLocalScale({14.0f, 16.0f, 1}); // 560 x 960 pixels from 40 x 60
        const int xs[] = {220, 500}, ys[] = {400, 880};
        auto sample = [&] {
            std::vector<FrameCapture::Rgba> at;
            for (int y : ys)
                for (int x : xs)
                    at.push_back(capture.Pixel(x, y));
            return at;
        };
        capture.Draw();
        const auto stretched = sample();
        EXPECT_NE(stretched[0], stretched[1]) << "the quarters differ";
        EXPECT_NE(stretched[0], stretched[2]);
        capture.Draw();
        capture.Draw();
        EXPECT_EQ(capture.Renderer().Stretched().Size(), 1u);
        const auto copied = sample();
        for (size_t i = 0; i < copied.size(); ++i)
            EXPECT_TRUE(Near(copied[i], stretched[i])) << "quarter " << i;
        capture.Save(std::string("stretch_") + c.name + ".png");
        o.Destroy();
        harness.Step();
        for (int i = 0; i < 130; ++i)
            capture.Draw();
        EXPECT_EQ(capture.Renderer().Stretched().Size(), 0u) << "a copy no longer shown is dropped";
    }
}

// A picture that grows every frame, as in an opening window's tween, makes no copies: each size
// is shown only once.
TEST(StretchCache, APictureChangingSizeEveryFrameMakesNoCopies)
{
    EngineHarness harness(720, 1280);
    FrameCapture capture(harness);
    harness.AddCamera("camera", 0, 6.4f);
    capture.AddAtlas("stretch", {{"quarters", kQuarters}});
    Object& o = harness.Create("growing");
    o.AddComponent<SpriteRenderer>().SetSprite("stretch", "quarters");
    for (int i = 0; i < 30; ++i) {
        o.GetTransform().SetLocalScale({8.0f + 0.2f * static_cast<float>(i), 10.0f + 0.2f * static_cast<float>(i), 1});
        capture.Draw();
    }
    EXPECT_EQ(capture.Renderer().Stretched().Size(), 0u);
    capture.Draw();
    EXPECT_EQ(capture.Renderer().Stretched().Size(), 1u) << "once it holds its size";
}
