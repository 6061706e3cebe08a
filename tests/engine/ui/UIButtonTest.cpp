#include "tests/support/EngineHarness.h"

#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// An interface root on its own camera, with helpers to build panels and buttons in units.
struct Interface {
    EngineHarness h;
    Camera* camera = nullptr;
    Object* root = nullptr;
    std::vector<std::string> clicks;

    Interface()
    {
        camera = &h.AddCamera("ui camera", 10, 1.0f);
        root = &h.Create("root");
        root->AddComponent<UIRoot>().SetCamera(camera);
        h.Step();
    }
    UIPanel& Panel(const std::string& name, int depth, Object* parent = nullptr)
    {
        Object& o = h.Create(name, parent ? parent : root);
        UIPanel& p = o.AddComponent<UIPanel>();
        p.SetDepth(depth);
        return p;
    }
    UIButton& Button(const std::string& name, UIPanel& panel, int depth, Vec2 at, Vec2 size)
    {
        Object& o = h.Create(name, &panel.GetObject());
        o.GetTransform().SetLocalPosition({at.x, at.y, 0});
        UIWidget& w = o.AddComponent<UIWidget>();
        w.SetSize(size.x, size.y);
        w.SetDepth(depth);
        o.AddComponent<BoxCollider>().SetSize({size.x, size.y, 0});
        UIButton& b = o.AddComponent<UIButton>();
        b.AddOnClick([this](Object& pressed) { clicks.push_back(pressed.Name()); });
        return b;
    }
    void Tap(Vec2 units) { h.Tap(root->GetTransform().TransformPoint({units.x, units.y, 0}), camera); }
};

TEST(UIButton, ClickReachesTheFrontMostButtonInPanelAndWidgetOrder)
{
    Interface ui;
    UIPanel& low = ui.Panel("low", 1);
    UIPanel& high = ui.Panel("high", 2);
    ui.Button("under", low, 50, {0, 0}, {200, 100});
    ui.Button("over", high, 0, {150, 0}, {200, 100});      // spans x 50..250, over "under" at 50..100
    ui.Button("sibling", low, 60, {-50, 0}, {100, 100});  // spans x -100..0, inside "under"
    ui.h.Step();

    ui.Tap({75, 0});   // under and over: the higher panel wins despite the lower widget depth
    ui.Tap({-80, 0});  // under and sibling: same panel, the higher widget depth wins
    ui.Tap({25, 0});   // under alone
    ui.Tap({200, 0});  // over alone
    ui.Tap({400, 0});  // nothing
    EXPECT_EQ(ui.clicks, (std::vector<std::string>{"over", "sibling", "under", "over"}));

    // A sorting order beats any depth.
    ui.clicks.clear();
    low.SetUseSortingOrder(true);
    low.SetSortingOrder(5);
    ui.Tap({75, 0});
    EXPECT_EQ(ui.clicks, (std::vector<std::string>{"under"}));
}

TEST(UIButton, DisabledButtonBlocksButDoesNotClick)
{
    Interface ui;
    UIPanel& panel = ui.Panel("panel", 1);
    ui.Button("back", panel, 0, {0, 0}, {200, 200});
    UIButton& cover = ui.Button("cover", panel, 5, {0, 0}, {100, 100});
    ui.h.Step();
    cover.SetEnabledButton(false);
    ui.Tap({0, 0});
    EXPECT_TRUE(ui.clicks.empty());
    cover.SetEnabledButton(true);
    ui.Tap({0, 0});
    EXPECT_EQ(ui.clicks, (std::vector<std::string>{"cover"}));

    // The disabled look tints the button's sprite and gives its own colour back afterwards.
    UISprite& face = cover.GetObject().AddComponent<UISprite>();
    face.SetColor({1, 0.8f, 0.2f, 0.7f});
    cover.SetTintTarget(&face);
    cover.SetEnabledButton(false);
    EXPECT_EQ(face.GetColor(), (Color{0.5f, 0.5f, 0.5f, 0.7f}));
    cover.SetEnabledButton(true);
    EXPECT_EQ(face.GetColor(), (Color{1, 0.8f, 0.2f, 0.7f}));
}

TEST(UIButton, PressScalesAndReleaseRestores)
{
    Interface ui;
    UIPanel& panel = ui.Panel("panel", 1);
    UIButton& b = ui.Button("b", panel, 0, {0, 0}, {100, 100});
    b.GetTransform().SetLocalScale({2, 2, 2});
    b.SetPressScale(1.1f);
    ui.h.Step();
    Vec3 world = ui.root->GetTransform().TransformPoint({0, 0, 0});
    ui.h.Press(world, ui.camera);
    ui.h.Advance(0.3f);
    EXPECT_NEAR(b.GetTransform().LocalScale().x, 2.2f, 1e-4f);
    // Sliding off and back keeps the click; releasing returns to the own scale.
    ui.h.Move(ui.root->GetTransform().TransformPoint({300, 0, 0}), ui.camera);
    ui.h.Advance(0.3f);
    EXPECT_NEAR(b.GetTransform().LocalScale().x, 2.0f, 1e-4f);
    ui.h.Move(world, ui.camera);
    ui.h.Release(world, ui.camera);
    ui.h.Advance(0.3f);
    EXPECT_NEAR(b.GetTransform().LocalScale().x, 2.0f, 1e-4f);
    EXPECT_EQ(ui.clicks, (std::vector<std::string>{"b"}));
}

}  // namespace

namespace {

TEST(UIButton, ButtonWithoutItsOwnWidgetSortsByTheWidgetsBelowIt)
{
    Interface ui;
    UIPanel& panel = ui.Panel("panel", 1);
    ui.Button("plain", panel, 5, {0, 0}, {200, 100});
    // A collider on an object whose picture is a child sprite drawn at depth 8.
    Object& group = ui.h.Create("group", &panel.GetObject());
    group.GetTransform().SetLocalPosition({50, 0, 0});
    group.AddComponent<BoxCollider>().SetSize({200, 100, 0});
    group.AddComponent<UIButton>().AddOnClick([&](Object& o) { ui.clicks.push_back(o.Name()); });
    Object& picture = ui.h.Create("picture", &group);
    picture.AddComponent<UIWidget>().SetDepth(8);
    ui.h.Step();
    ui.Tap({20, 0});
    EXPECT_EQ(ui.clicks, (std::vector<std::string>{"group"}));
    picture.GetComponent<UIWidget>()->SetDepth(2);
    ui.Tap({20, 0});
    EXPECT_EQ(ui.clicks, (std::vector<std::string>{"group", "plain"}));
}

}  // namespace

namespace {

TEST(UIButton, PartClippedAwayByItsPanelTakesNoClick)
{
    Interface ui;
    UIPanel& list = ui.Panel("list", 1);
    list.SetClipping(true);
    list.SetClipRegion({0, 0, 400, 200});  // y -100..100
    ui.Button("shown", list, 0, {0, 0}, {200, 80});
    ui.Button("scrolled away", list, 0, {0, 160}, {200, 80});  // y 120..200, above the window
    ui.Button("half", list, 0, {-100, 100}, {100, 80});        // y 60..140, cut at 100
    ui.h.Step();
    ui.Tap({0, 0});
    ui.Tap({0, 160});
    ui.Tap({-100, 80});
    ui.Tap({-100, 120});
    EXPECT_EQ(ui.clicks, (std::vector<std::string>{"shown", "half"}));
}

}  // namespace
