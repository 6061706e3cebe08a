#include "tests/support/EngineHarness.h"
#include "tests/support/FrameCapture.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace engine;

namespace {

class LabelFixture : public testing::Test {
protected:
    void SetUp() override
    {
        camera = &h.AddCamera("ui camera", 10, 1.0f);
        root = &h.Create("root");
        root->AddComponent<UIRoot>().SetCamera(camera);
        Object& o = h.Create("label", root);
        label = &o.AddComponent<UILabel>();
        label->SetFontSize(30);
        h.Step();
    }
    void TearDown() override { UILabel::SetTextHook(nullptr); }

    EngineHarness h;
    Camera* camera = nullptr;
    Object* root = nullptr;
    UILabel* label = nullptr;
};

TEST_F(LabelFixture, TextGoesThroughTheHookOnlyWhenItChanges)
{
    int calls = 0;
    UILabel::SetTextHook([&](const UILabel&, const std::string& value) {
        ++calls;
        std::string out = value;
        for (std::size_t at; (at = out.find("\\n")) != std::string::npos;) out.replace(at, 2, "\n");
        return out;
    });
    label->SetText("one\\ntwo");
    auto version = label->Version();
    label->SetText("one\\ntwo");  // the stored text differs from the raw one, so the hook runs again...
    EXPECT_EQ(label->Text(), "one\ntwo");
    EXPECT_EQ(label->Version(), version);  // ...but the same result changes nothing
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(label->Layout().Lines().size(), 2u);
    label->SetText("one\ntwo");  // equal to the stored text: not even the hook runs
    EXPECT_EQ(calls, 2);
    label->SetText("");
    EXPECT_EQ(label->Text(), "");
    EXPECT_TRUE(label->Layout().Lines().empty());
}

TEST_F(LabelFixture, OverflowModesSizeTheWidgetOrTheText)
{
    const std::string text = "Collect all the stars on the map to open the golden box of coins";
    label->SetText(text);
    label->SetOverflow(UILabel::Overflow::ResizeFreely);
    Vec2 free = label->PrintedSize();
    EXPECT_NEAR(label->Width(), free.x, 0.5f);
    EXPECT_EQ(label->Layout().Lines().size(), 1u);

    label->SetOverflow(UILabel::Overflow::ResizeHeight);
    label->SetWidth(250);
    Vec2 wrapped = label->PrintedSize();
    EXPECT_GT(label->Layout().Lines().size(), 2u);
    EXPECT_LE(wrapped.x, 250.5f);
    EXPECT_NEAR(label->Height(), wrapped.y, 0.5f);

    label->SetOverflow(UILabel::Overflow::ShrinkContent);
    label->SetSize(250, 60);
    Vec2 shrunk = label->PrintedSize();
    EXPECT_LE(shrunk.y, 60.5f);
    EXPECT_LE(shrunk.x, 250.5f + 2);
    EXPECT_EQ(label->Height(), 60.0f);  // the box keeps its size
}

TEST_F(LabelFixture, AWordLongerThanTheBoxIsShrunkInsideItInEveryWrappingMode)
{
    // One word, no break opportunity, far wider than the box; and a paragraph far too tall.
    const std::string word = "Donaudampfschifffahrtsgesellschaftskapitaensmuetze";
    std::string tall;
    for (int i = 0; i < 60; ++i) tall += "many words ";
    for (auto mode : {UILabel::Overflow::ShrinkContent, UILabel::Overflow::ClampContent,
             UILabel::Overflow::ResizeHeight}) {
        SCOPED_TRACE(static_cast<int>(mode));
        label->SetOverflow(mode);
        label->SetSize(120, 40);
        label->SetText(word);
        EXPECT_LE(label->PrintedSize().x, 120.5f);
        EXPECT_GT(label->PrintedSize().x, 0.0f);
    }
    label->SetOverflow(UILabel::Overflow::ShrinkContent);
    label->SetSize(200, 30);
    label->SetText(tall);
    EXPECT_LE(label->PrintedSize().y, 30.5f);
    EXPECT_LE(label->PrintedSize().x, 200.5f);
}

// A line a little too wide for its one-line box wraps into two at the asked size; shrunk, it is
// one line again and keeps the largest size at which it fits, not the size two lines needed.
TEST_F(LabelFixture, ShrinkingKeepsTheLargestSizeThatFits)
{
    label->SetOverflow(UILabel::Overflow::ShrinkContent);
    for (const char* text : {"x13,000 -> 15,600", "x75,000 -> 90,000", "Collect the stars"}) {
        SCOPED_TRACE(text);
        label->SetSize(300, 40);
        label->SetText(text);
        label->SetOverflow(UILabel::Overflow::ResizeFreely);
        const float natural = label->PrintedSize().x;
        label->SetOverflow(UILabel::Overflow::ShrinkContent);
        const float width = natural * 0.85f;
        label->SetSize(width, 40);
        const Vec2 shrunk = label->PrintedSize();
        EXPECT_EQ(label->Layout().Lines().size(), 1u);
        EXPECT_LE(shrunk.x, width + 0.5f);
        EXPECT_GT(shrunk.x, width * 0.9f) << "shrunk further than the box needs";
    }
}

TEST_F(LabelFixture, TextFollowsTheScaleOfTheRootItIsMovedUnder)
{
    label->SetText("Moves");
    h.Step();
    const float first = label->RenderScale();
    // A root that shows twice the design height: half the pixels per unit.
    Object& other = h.Create("other root");
    UIRoot& half = other.AddComponent<UIRoot>();
    half.SetCamera(camera);
    half.SetManualSize(root->GetComponent<UIRoot>()->ManualWidth() * 2, root->GetComponent<UIRoot>()->ManualHeight() * 2);
    Object& holder = h.Create("holder", root);
    label->GetObject().SetParent(&holder, false);
    h.Step();
    EXPECT_FLOAT_EQ(label->RenderScale(), first);
    // Moving an ancestor moves the label with it.
    holder.SetParent(&other, false);
    h.Step();
    EXPECT_NEAR(label->RenderScale(), first / 2, first * 0.01f);
}

TEST_F(LabelFixture, AFixedBoxPrintsItsTextWhenDrawnOrAsked)
{
    label->SetOverflow(UILabel::Overflow::ShrinkContent);
    label->SetSize(200, 40);
    label->SetText("Score 10");
    h.Step();
    const int before = label->RenderCount();
    for (int i = 0; i < 5; ++i) {
        label->SetText("Score " + std::to_string(20 + i));
        h.Step();
    }
    // Undrawn frames print nothing; asking for the layout prints the text it now holds, once.
    EXPECT_EQ(label->RenderCount(), before);
    EXPECT_EQ(label->Layout().Lines().at(0).text, "Score 24");
    EXPECT_EQ(label->RenderCount(), before + 1);
}

TEST_F(LabelFixture, LinkIsFoundAtAWorldPoint)
{
    label->SetOverflow(UILabel::Overflow::ResizeFreely);
    label->SetAlignment(TextAlign::Left);
    label->SetText("Read [url=https://example.org/privacy][FFFF00]Privacy[-][/url] now");
    const TextLayout& layout = label->Layout();
    ASSERT_EQ(layout.Lines().size(), 1u);
    const TextLayout::Run* link = nullptr;
    for (const auto& run : layout.Lines()[0].runs)
        if (!run.url.empty()) link = &run;
    ASSERT_NE(link, nullptr);
    // The link's middle in label units: the label is centred on its object.
    float scale = label->RenderScale();
    float x = -label->Width() / 2 + (link->x + link->width / 2.0f) / scale;
    Vec3 world = label->GetTransform().TransformPoint({x, 0, 0});
    EXPECT_EQ(label->UrlAtPosition(world), "https://example.org/privacy");
    Vec3 onRead = label->GetTransform().TransformPoint({-label->Width() / 2 + 5, 0, 0});
    EXPECT_EQ(label->UrlAtPosition(onRead), "");
    Vec3 above = label->GetTransform().TransformPoint({x, label->Height(), 0});
    EXPECT_EQ(label->UrlAtPosition(above), "");
}

}  // namespace

#include "engine/render/Renderer.h"

namespace {

TEST_F(LabelFixture, RendersAgainOnlyWhenTheTextOrItsLookChanges)
{
    auto renderer = Renderer::CreateOffscreen(64, 64);
    ASSERT_TRUE(renderer);
    label->SetText("Score");
    h.Step();
    ASSERT_NE(label->MainTexture(), nullptr);
    const int renders = label->RenderCount();
    h.Step(3);
    label->SetAlpha(0.5f);  // alpha is applied when drawing
    label->GetTransform().SetLocalPosition({40, 0, 0});
    label->SetText("Score");
    h.Step();
    EXPECT_EQ(label->RenderCount(), renders);

    struct Change {
        const char* what;
        std::function<void()> apply;
    } changes[] = {
        {"text", [&] { label->SetText("Score 10"); }},
        {"colour", [&] { label->SetColor({1, 0, 0, 0.5f}); }},
        {"size", [&] { label->SetFontSize(40); }},
        {"outline", [&] { label->SetEffect(UILabel::Effect::Outline); }},
    };
    for (const Change& c : changes) {
        const int before = label->RenderCount();
        c.apply();
        h.Step(2);
        EXPECT_EQ(label->RenderCount(), before + 1) << c.what;
        EXPECT_NE(label->MainTexture(), nullptr) << c.what;
    }
}

}  // namespace

namespace {

TEST_F(LabelFixture, TextureOfARendererThatIsGoneIsNotUsed)
{
    {
        auto renderer = Renderer::CreateOffscreen(32, 32);
        label->SetText("Gone");
        h.Step();
        ASSERT_NE(label->MainTexture(), nullptr);
    }
    // The renderer freed the texture with itself: the label must neither draw nor free it.
    EXPECT_EQ(label->MainTexture(), nullptr);
    label->SetText("Again");
    h.Step();
    EXPECT_EQ(label->MainTexture(), nullptr);
}

// A label a screen no longer shows gives its printed text back at the next release and
// prints it again, the same, when shown; one still shown keeps its text.
TEST_F(LabelFixture, AnUndrawnLabelLetsGoOfItsTextAndPrintsItAgainWhenShown)
{
    FrameCapture capture(h);
    capture.Renderer().SetClearColor({0, 0, 0, 1});
    label->SetText("Shown");
    label->GetTransform().SetLocalPosition({0, 100, 0});
    UILabel& hidden = h.Create("hidden", root).AddComponent<UILabel>();
    hidden.SetFontSize(30);
    hidden.SetText("Left behind");
    hidden.GetTransform().SetLocalPosition({0, -100, 0});
    h.Step();
    auto lit = [](FrameCapture::Rgba p) { return p.r + p.g + p.b > 0; };
    const int shownBoth = capture.Count(lit);
    ASSERT_GT(shownBoth, 0);

    hidden.GetObject().SetActive(false);
    h.Step();
    ASSERT_LT(capture.Count(lit), shownBoth);
    UILabel::ReleaseIdleTextures(); // both were drawn since the start: both keep their text
    EXPECT_TRUE(hidden.HoldsPrintedText());
    h.Step();
    UILabel::ReleaseIdleTextures();
    EXPECT_FALSE(hidden.HoldsPrintedText()) << "not drawn since the last release";
    EXPECT_TRUE(label->HoldsPrintedText()) << "drawn every frame";

    const int renders = hidden.RenderCount();
    hidden.GetObject().SetActive(true);
    h.Step();
    EXPECT_TRUE(hidden.HoldsPrintedText());
    EXPECT_EQ(capture.Count(lit), shownBoth) << "the same text comes back";
    EXPECT_EQ(hidden.RenderCount(), renders) << "its layout was kept: only the pixels are printed again";
}

}  // namespace
