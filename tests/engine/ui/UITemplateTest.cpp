/*
 * Builds UI objects from a JSON template and by hand, then checks the fields, anchors and text
 * that result. The window test parses a template, instantiates it under a root and steps one
 * frame, since inherited alpha and anchored positions are read after a frame has run. The anchor
 * tests share a small scene of a frame and a child, changing the target and expecting the child to
 * follow on the next step. The text list test drives a label through its list and reads back the
 * lines shown.
 */
#include "tests/support/EngineHarness.h"

#include "engine/io/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITextList.h"
#include "engine/ui/UITweenScale.h"
#include "engine/ui/UIWrapContent.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A window as the game's templates describe one.
const char* kWindow = R"({
  "name": "notice_window",
  "components": [{"type": "UIPanel", "depth": 10, "useSortingOrder": true, "sortingOrder": 3, "alpha": 0.5}],
  "children": [
    {"name": "back", "components": [{"type": "UISprite", "atlas": "ui", "sprite": "frame", "spriteType": "sliced",
      "width": 500, "height": 300, "depth": 1, "color": [1, 0.5, 0.5, 1]}]},
    {"name": "title", "transform": {"position": [0, 100, 0]},
     "components": [{"type": "UILabel", "text": "Notice", "fontSize": 40, "overflow": "shrinkContent",
       "width": 300, "height": 60, "effect": "outline", "effectColor": "#102030", "alignment": "left"}]},
    {"name": "ok", "transform": {"position": [0, -100, 0]},
     "components": [{"type": "UIWidget", "width": 200, "height": 80, "depth": 4,
                     "bottomAnchor": {"target": "", "relative": 0, "absolute": 20}},
                    {"type": "BoxCollider", "size": [200, 80]},
                    {"type": "UIButton", "pressScale": 1.2, "enabled": false},
                    {"type": "UITweenScale", "from": [1, 1, 1], "to": [2, 2, 2], "duration": 0.5, "style": "pingPong",
                     "playOnStart": false}]}
  ]
})";

TEST(UIComponents, WindowTemplateBuildsWithItsFields)
{
    EngineHarness h;
    // The template names its components by strings such as "UIPanel", so the types are registered
    // before it is parsed and instantiated.
    UIComponents::RegisterAll();
    Camera& camera = h.AddCamera("ui camera", 1, 1.0f);
    Object& root = h.Create("root");
    root.AddComponent<UIRoot>().SetCamera(&camera);
    auto t = Template::Parse(kWindow, "ui/notice_window");
    // ASSERT leaves the test at once, so the empty optional is never dereferenced below; the null
    // checks on pointers do the same.
    ASSERT_TRUE(t.has_value());
    Object* window = t->Instantiate(&root);
    ASSERT_NE(window, nullptr);
    h.Step();

    UIPanel* panel = window->GetComponent<UIPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Depth(), 10);
    EXPECT_EQ(panel->EffectiveSortingOrder(), 3);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.5f);

    UISprite* back = window->FindChild("back")->GetComponent<UISprite>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->SpriteName(), "frame");
    EXPECT_EQ(back->GetType(), UISprite::Type::Sliced);
    EXPECT_EQ(back->Size(), (Vec2{500, 300}));
    EXPECT_FLOAT_EQ(back->FinalAlpha(), 0.5f);  // the panel's alpha reaches its widgets
    // The sort key mixes two sources: sorting order and panel depth come from the window's panel,
    // widget depth from the sprite itself.
    EXPECT_EQ(back->GetSortKey().sortingOrder, 3);
    EXPECT_EQ(back->GetSortKey().panelDepth, 10);
    EXPECT_EQ(back->GetSortKey().widgetDepth, 1);

    UILabel* title = window->FindChild("title")->GetComponent<UILabel>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Text(), "Notice");
    EXPECT_EQ(title->FontSize(), 40);
    EXPECT_EQ(title->GetOverflow(), UILabel::Overflow::ShrinkContent);
    EXPECT_EQ(title->GetEffect(), UILabel::Effect::Outline);
    EXPECT_EQ(title->Alignment(), TextAlign::Left);

    Object* ok = window->FindChild("ok");
    UIButton* button = ok->GetComponent<UIButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->IsEnabledButton());
    EXPECT_FLOAT_EQ(button->PressScale(), 1.2f);
    // A frame has already run, so this shows that "playOnStart": false keeps the tween from
    // starting by itself.
    EXPECT_FALSE(ok->GetComponent<UITweenScale>()->IsEnabled());
    // Tied to the unclipped window panel, the bottom anchor holds the button 20 units above the screen's lower edge.
    UIWidget* okWidget = ok->GetComponent<UIWidget>();
    UIRoot* uiRoot = root.GetComponent<UIRoot>();
    // The pivot is in the middle, so half the height leads from the position to the lower edge.
    // With an active height of 1136 the screen ends at -568, which puts the button's edge at -548,
    // and at -607 once the offset is -39.
    float bottom = ok->GetTransform().LocalPosition().y - okWidget->Height() / 2;
    EXPECT_NEAR(bottom, -uiRoot->ActiveHeight() / 2 + 20, 0.01f);
    // A negative offset places the edge below the screen, so the anchor must not be clamped to the
    // visible area.
    okWidget->SetAnchorOffset(UIWidget::Side::Bottom, -39);
    h.Step();
    bottom = ok->GetTransform().LocalPosition().y - okWidget->Height() / 2;
    EXPECT_NEAR(bottom, -uiRoot->ActiveHeight() / 2 - 39, 0.01f);
}

namespace {

// A 400 x 200 frame with an untied widget inside.
struct AnchorScene {
    // Members are initialised in the order they are declared, and each reference below is made
    // from an earlier member, so the harness has to stay first.
    EngineHarness h;
    Object& parent = h.Create("parent");
    UIWidget& frame = parent.AddComponent<UIWidget>();
    Object& child = h.Create("child", &parent);
    UIWidget& inner = child.AddComponent<UIWidget>();
    AnchorScene() { frame.SetSize(400, 200); }
};

}  // namespace

TEST(UIWidget, TwoSideAnchorsSizeTheWidgetFromItsTarget)
{
    AnchorScene scene;
    // The names bind to the members by position, so this list has to match the declaration order
    // in AnchorScene.
    auto& [h, parent, frame, child, inner] = scene;
    // With the pivot at the top left, the local position is that corner of the widget.
    inner.SetPivot({0, 1});
    inner.SetAnchor(UIWidget::Side::Left, &parent, 0, 10);
    inner.SetAnchor(UIWidget::Side::Right, &parent, 1, -10);
    inner.SetAnchor(UIWidget::Side::Top, &parent, 1, -5);
    inner.SetHeight(50);
    h.Step();
    EXPECT_EQ(inner.Width(), 380.0f);
    EXPECT_EQ(inner.Height(), 50.0f);  // untied sides keep their size
    // The frame spans -200..200 by -100..100. Left is -200 + 10 = -190, right is 200 - 10 = 190,
    // hence the width of 380, and top is 100 - 5 = 95.
    EXPECT_EQ(child.GetTransform().LocalPosition(), (Vec3{-190, 95, 0}));
    // The target grows: the anchored widget follows on the next frame.
    frame.SetSize(600, 200);
    h.Step();
    EXPECT_EQ(inner.Width(), 580.0f);
    // The frame's left side is now at -300, and the offset of 10 still applies.
    EXPECT_EQ(child.GetTransform().LocalPosition().x, -290.0f);
}

TEST(UITextList, ShowsTheLinesAtTheScrollValue)
{
    EngineHarness h;
    Object& o = h.Create("log");
    UILabel& label = o.AddComponent<UILabel>();
    label.SetOverflow(UILabel::Overflow::ClampContent);
    label.SetAlignment(TextAlign::Left);
    label.SetFontSize(20);
    label.SetSize(600, 90);
    UITextList& list = o.AddComponent<UITextList>();
    h.Step();
    for (int i = 1; i <= 10; ++i) list.Add("line " + std::to_string(i));
    h.Step();
    int visible = list.VisibleLines();
    ASSERT_GE(visible, 2);
    ASSERT_LT(visible, 10);
    EXPECT_EQ(list.LineCount(), 10);
    EXPECT_EQ(label.Text().substr(0, 7), "line 1\n");  // the top
    // Scroll values run from 0, the top, to 1, the end.
    list.SetScrollValue(1);
    h.Step();
    EXPECT_EQ(label.Text().substr(label.Text().rfind('\n') + 1), "line 10");  // the end
    // Line breaks stand only between lines, so a full view holds one fewer than its visible lines.
    EXPECT_EQ(std::count(label.Text().begin(), label.Text().end(), '\n'), visible - 1);
    list.SetMaxParagraphs(3);
    list.Add("line 11");
    h.Step();
    // Ten paragraphs plus the new one are cut down to the limit of three.
    EXPECT_EQ(list.ParagraphCount(), 3u);
    list.Clear();
    h.Step();
    EXPECT_EQ(label.Text(), "");
}

}  // namespace

TEST(UIWidget, AWidgetTiedAfterFramesUntiedFollowsItsTarget)
{
    // Untied widgets and labels skip the late pass; tying a side (or a label box that follows
    // its text) brings them back into it.
    AnchorScene scene;
    auto& [h, parent, frame, child, inner] = scene;
    Object& text = h.Create("text", &parent);
    UILabel& label = text.AddComponent<UILabel>();
    label.SetFontSize(20);
    label.SetOverflow(UILabel::Overflow::ClampContent);
    label.SetText("a few words");
    // These frames pass with nothing tied, so the later anchors and overflow change act on widgets
    // that have already been through updates, not on fresh ones.
    h.Step(3);
    inner.SetAnchor(UIWidget::Side::Left, &parent, 0, 10);
    inner.SetAnchor(UIWidget::Side::Right, &parent, 1, -10);
    label.SetOverflow(UILabel::Overflow::ResizeFreely);
    h.Step();
    EXPECT_EQ(inner.Width(), 380.0f);
    // Measured after the switch to ResizeFreely, so the comparison below shows growth caused by
    // the longer text alone.
    const float grown = label.Width();
    label.SetText("a few words more and more");
    h.Step();
    EXPECT_GT(label.Width(), grown);
    frame.SetSize(600, 200);
    h.Step();
    EXPECT_EQ(inner.Width(), 580.0f);
}
