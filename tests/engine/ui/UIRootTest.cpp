/*
 * Checks how the root object scales a design to the screen and how that scale reaches what hangs
 * below it. Each test builds a scene with a camera and a root, gives the root its camera, and
 * steps a frame before reading the active size. One test runs a table of screens and fit flags;
 * the other changes screen and fit on a living scene and watches a widget tied to both sides of
 * the root.
 */
#include "tests/support/EngineHarness.h"

#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct FitCase {
    const char* name;
    int screenW, screenH;
    bool fitWidth, fitHeight;
    float activeHeight;
};

class RootFit : public testing::TestWithParam<FitCase> {};

TEST_P(RootFit, ScalesTheDesignToTheScreen)
{
    const FitCase& c = GetParam();
    EngineHarness h(c.screenW, c.screenH);
    Camera& camera = h.AddCamera("ui camera", 1, 1.0f);
    Object& rootObject = h.Create("root");
    UIRoot& root = rootObject.AddComponent<UIRoot>();
    root.SetCamera(&camera);
    root.SetFit(c.fitWidth, c.fitHeight);
    h.Step();
    EXPECT_NEAR(root.ActiveHeight(), c.activeHeight, 0.05f);
    // One unit of the root spans the camera's view: 2 world units (the camera's height) per active height.
    EXPECT_NEAR(rootObject.GetTransform().LocalScale().y, 2.0f / c.activeHeight, 1e-6f);
    // Screen pixels divided by active height: 2048 pixels over 1136 units gives about 1.80 pixels
    // per unit.
    EXPECT_NEAR(root.PixelsPerUnit(), c.screenH / c.activeHeight, 1e-3f);
    // The design's corner lands where the fit promises: on the screen edge it was fitted to.
    Vec3 topRight = rootObject.GetTransform().TransformPoint({root.ManualWidth() / 2, root.ManualHeight() / 2, 0});
    Vec2 screen = camera.WorldToScreen(topRight);
    // With both flags set just one side is sure to meet its edge, so the corner is checked for
    // single fits alone.
    if (c.fitWidth && !c.fitHeight) {
        EXPECT_NEAR(screen.x, c.screenW, 0.5f);
    }
    if (c.fitHeight && !c.fitWidth) {
        // Screen y is 0 at the top edge and grows downwards.
        EXPECT_NEAR(screen.y, 0, 0.5f);
    }
}

// With both flags the fit that keeps the whole design visible wins. At 1536 x 2048, keeping height
// 1136 leaves a width of 852, more than 640, so height stays. At 1080 x 2340 it would leave only
// 524, so width 640 is kept and the height becomes about 1386.7.
INSTANTIATE_TEST_SUITE_P(
    Screens, RootFit,
    testing::Values(FitCase{"designScreenByHeight", 640, 1136, false, true, 1136},
                    FitCase{"tallPhoneByWidth", 1080, 2340, true, false, 640.0f * 2340 / 1080},
                    FitCase{"tabletByWidth", 1536, 2048, true, false, 640.0f * 2048 / 1536},
                    FitCase{"tabletBothKeepsDesignHeight", 1536, 2048, true, true, 1136},
                    FitCase{"tallPhoneBothKeepsDesignWidth", 1080, 2340, true, true, 640.0f * 2340 / 1080},
                    FitCase{"neitherIsPixelPerfect", 720, 1280, false, false, 1280}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

}  // namespace

TEST(UIRoot, TheActiveSizeAndWhatIsTiedToTheScreenFollowScreenAndFitChanges)
{
    EngineHarness h(720, 1280);
    Camera& camera = h.AddCamera("ui camera", 1, 1.0f);
    Object& rootObject = h.Create("root");
    UIRoot& root = rootObject.AddComponent<UIRoot>();
    root.SetCamera(&camera);
    Object& bar = h.Create("bar", &rootObject);
    UIWidget& widget = bar.AddComponent<UIWidget>();
    widget.SetAnchor(UIWidget::Side::Left, &rootObject, 0, 0);
    widget.SetAnchor(UIWidget::Side::Right, &rootObject, 1, 0);
    h.Step();
    // No fit was set, so this also pins the default, which keeps the design height: 1136 * 720 /
    // 1280 = 639.
    EXPECT_FLOAT_EQ(root.ActiveWidth(), 1136.0f * 720 / 1280);
    EXPECT_NEAR(widget.Width(), root.ActiveWidth(), 1e-3f);

    // Neither root nor widget is touched here; one frame has to carry the new screen size through
    // to both.
    h.Engine().SetScreenSize(1080, 2340);
    h.Step();
    EXPECT_FLOAT_EQ(root.ActiveWidth(), 1136.0f * 1080 / 2340);
    EXPECT_NEAR(widget.Width(), root.ActiveWidth(), 1e-3f);

    root.SetFit(true, false);
    h.Step();
    EXPECT_FLOAT_EQ(root.ActiveHeight(), 640.0f * 2340 / 1080);
    EXPECT_NEAR(widget.Width(), 640.0f, 1e-3f);
}
