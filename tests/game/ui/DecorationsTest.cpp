/*
 * Tests small interface components one at a time on a bare engine harness instead of the running
 * game scene. A test creates a few objects, adds the component, fills in its public fields and
 * then either steps the engine or calls the component's methods directly. Timed behaviour is
 * checked against tables of moments, with tolerances for the frame at which a change becomes
 * visible. The device's safe area and link opener are shared by the whole process, so the tests
 * that replace them put them back before they end.
 */
#include "tests/support/EngineHarness.h"
#include "tests/support/GameSceneHarness.h"
#include "tests/support/ScratchFolder.h"

#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"
#include "game/ui/Agreement.h"

#include "game/ui/ArchedText.h"
#include "game/ui/Butterfly.h"
#include "game/ui/ButterflyPath.h"
#include "game/ui/FitController.h"
#include "game/ui/HightController.h"
#include "game/ui/LableUrlClick.h"
#include "game/ui/ObjectControl.h"
#include "game/ui/Rocking.h"
#include "game/ui/Sky.h"
#include "game/ui/UrlClickReceiver.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/device/RecordingUrlOpener.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILinkOpener.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollingTexture.h"
#include "engine/ui/UIWidget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// One safe area and what it must lead to: the strip that Apply returns, in interface units, and
// the anchor offset afterwards. The offset is the starting -10 minus the strip, so a strip of 39
// gives -49.
struct SafeAreaCase {
    engine::Rect safe;
    int expectedStrip;
    float expectedOffset;
};

// A 2340-pixel screen whose safe area leaves 80 pixels at the top: 1136 / 2340 x 80 = 38.84.
TEST(HightControllerTest, MovesTheBottomAnchorByTheUnsafeStrip)
{
    // The two cut-off cases fix the rounding. 38.84 must become 39, which rules out truncation,
    // and 40 pixels give 1136 / 2340 x 40 = 19.42, which must become 19 and so rules out rounding
    // up. The last case also shows that only one of its two 40-pixel margins counts.
    const SafeAreaCase cases[] = {
        {{0, 0, 1080, 2340}, 0, -10},   // whole screen: nothing changes
        {{}, 0, -10},                   // unset: the desktop's whole screen
        {{0, 0, 1080, 2260}, 39, -49},  // 80 pixels at the top
        {{0, 40, 1080, 2260}, 19, -29}, // 40 below and 40 above
    };
    for (const SafeAreaCase& c : cases) {
        EngineHarness h(1080, 2340);
        // Set before the controller exists, so the controller meets this safe area from its first
        // frame on.
        engine::Device::SetSafeArea(c.safe);
        engine::Object& top = h.Create("top");
        auto& topWidget = top.AddComponent<engine::UIWidget>();
        topWidget.SetSize(100, 100);
        engine::Object& bar = h.Create("bar");
        auto& widget = bar.AddComponent<engine::UIWidget>();
        widget.SetAnchor(engine::UIWidget::Side::Bottom, &top, 1, -10);
        auto& fitter = bar.AddComponent<HightController>();
        fitter.m_target = &widget;
        h.Step();
        // One step is enough for the controller to remember the offset the anchor was designed
        // with. The expected results are all counted from this -10, so a changed start value would
        // shift every one of them.
        EXPECT_EQ(fitter.m_bottomAnchorAbsolute, -10);
        EXPECT_EQ(fitter.Apply(), c.expectedStrip) << c.safe.h;
        EXPECT_FLOAT_EQ(widget.Anchor(engine::UIWidget::Side::Bottom).absolute, c.expectedOffset) << c.safe.h;
        // The safe area is static and outlives the harness; an empty one means unset, so neither
        // the next case nor another test inherits this one.
        engine::Device::SetSafeArea({});
    }
}

// The list holds a shape, not a resolution: 1080x1920 and 720x1280 both reduce to 9:16 and fit the
// height. 1080x2340 is narrower (0.46 against 0.5625) and 1536x2048 wider (0.75), and both fit the
// width.
TEST(FitControllerTest, FitsTheHeightOnlyOnListedShapes)
{
    struct Case {
        int width, height;
        bool fitHeight;
    };
    const Case cases[] = {{1080, 1920, true}, {720, 1280, true}, {1080, 2340, false}, {1536, 2048, false}};
    EngineHarness h;
    engine::Object& root = h.Create("root");
    auto& ui = root.AddComponent<engine::UIRoot>();
    auto& fit = root.AddComponent<FitController>();
    fit.m_ListPPI_Ratio = {{9, 16}};
    h.Step();
    // The same controller is reused for all sizes, so Fit must set both flags on each call. The
    // third case follows two that fitted the height and has to undo that.
    for (const Case& c : cases) {
        fit.Fit(c.width, c.height);
        EXPECT_EQ(ui.FitHeight(), c.fitHeight) << c.width << "x" << c.height;
        EXPECT_EQ(ui.FitWidth(), !c.fitHeight) << c.width << "x" << c.height;
    }
}

// Three objects (one gap in the list) show at 0, 0.1 and 0.2 s and all hide on deactivation.
TEST(ObjectControlTest, ShowsTheListInTurn)
{
    EngineHarness h;
    engine::Object& group = h.Create("group");
    // The group is hidden while the list is filled, so that the activation below is what starts
    // the sequence, with the list complete.
    group.SetActive(false);
    engine::Object* items[3] = {&h.Create("a", &group), &h.Create("b", &group), &h.Create("c", &group)};
    auto& control = group.AddComponent<ObjectControl>();
    // The gap must not use up a turn. If it did, the second object would appear at 0.2 s instead
    // of 0.1 s.
    control.m_ListObj = {items[0], nullptr, items[1], items[2]};
    group.SetActive(true);
    auto shown = [&] {
        int n = 0;
        for (engine::Object* o : items)
            n += o->ActiveSelf() ? 1 : 0;
        return n;
    };
    // The time after activation at which each count was first reached, frame by frame.
    std::vector<float> reached{0};
    EXPECT_EQ(shown(), 1);
    const float start = engine::Time::Now();
    for (int f = 0; f < 30; ++f) {
        // At most one count is recorded per frame, and only when it exceeds those already seen.
        // Two objects appearing in the same frame would therefore get different times, the later
        // one a frame too late.
        h.Step();
        if (shown() > static_cast<int>(reached.size()))
            reached.push_back(engine::Time::Now() - start);
    }
    ASSERT_EQ(reached.size(), 3u);
    // A change is noticed only at the end of a step, so a time may be off by one fixed step; the
    // small extra absorbs float error.
    const float expected[] = {0.0f, 0.1f, 0.2f};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(reached[static_cast<std::size_t>(i)], expected[i], engine::Time::FixedStep() + 1e-4f) << "object " << i;
    group.SetActive(false);
    EXPECT_EQ(shown(), 0);
}

// The sway reaches -10 degrees 2.1 s after it starts and +10 at 3.1 s.
TEST(RockingTest, SwaysOnItsSchedule)
{
    EngineHarness h;
    engine::Object& leaf = h.Create("leaf");
    // The resting position is set before the component is added, because this is the position the
    // test expects to get back on deactivation.
    leaf.GetTransform().SetLocalPosition({5, 6, 0});
    auto& rocking = leaf.AddComponent<Rocking>();
    rocking.IsLoop = true;
    h.Step();
    EXPECT_TRUE(rocking.IsPlay());
    struct Moment {
        float at, angle;
    };
    // The angle is still 0 at 1.1 s. From then on the table covers a swing to each side, the same
    // +10 at 3.1 and 3.2 s, and the swing back to -10 a second later, which only a looping sway
    // makes.
    const Moment moments[] = {{1.1f, 0}, {2.1f, -10}, {3.1f, 10}, {3.2f, 10}, {4.2f, -10}};
    float t = 0;
    for (const Moment& m : moments) {
        // Advance takes a duration, so the absolute moments are turned into differences: from 2.1
        // to 3.1 s it runs one second.
        h.Advance(m.at - t);
        t = m.at;
        EXPECT_NEAR(leaf.GetTransform().LocalEuler().z, m.angle, 0.6f) << "at " << m.at;
    }
    // Moves the leaf away first, so that finding it at 5, 6 again proves deactivation restored the
    // position and not merely left it alone.
    leaf.GetTransform().SetLocalPosition({50, 50, 0});
    leaf.SetActive(false);
    EXPECT_FALSE(rocking.IsPlay());
    EXPECT_EQ(leaf.GetTransform().LocalPosition(), (engine::Vec3{5, 6, 0}));
}

// A step adds speed x 0.5 s, here 0.25 either way. Upwards there is no wrap: six steps give 1.5.
// Downwards -1.0 itself is kept after four steps, the fifth would reach -1.25 and gives exactly 0
// instead of a remainder, and the sixth starts over at -0.25.
TEST(SkyTest, OffsetGrowsAndResetsOnlyBelowMinusOne)
{
    struct Case {
        float speed;
        int steps;
        float expected;
    };
    // Steps of half a second.
    const Case cases[] = {{0.5f, 2, 0.5f}, {0.5f, 6, 1.5f}, {-0.5f, 4, -1.0f}, {-0.5f, 5, 0.0f}, {-0.5f, 6, -0.25f}};
    for (const Case& c : cases) {
        // The engine is never stepped in this loop, so the direct Step calls are the only thing
        // that moves the offset.
        EngineHarness h;
        engine::Object& o = h.Create("sky");
        auto& quad = o.AddComponent<engine::UIScrollingTexture>();
        auto& sky = o.AddComponent<Sky>();
        sky.speed = c.speed;
        sky.target = &quad;
        for (int i = 0; i < c.steps; ++i)
            sky.Step(0.5f);
        EXPECT_FLOAT_EQ(sky.newOffest, c.expected) << c.speed << " x " << c.steps;
        EXPECT_FLOAT_EQ(quad.UVRect().x, c.expected);
        EXPECT_FLOAT_EQ(quad.UVRect().w, 1.0f);
    }
    // On the running engine it moves by speed x time on the fixed step.
    EngineHarness h;
    engine::Object& o = h.Create("sky");
    // Speed and target keep their defaults here. An offset of 0.5 after one second means the
    // default speed is 0.5, and that the offset advances without a texture to show it on.
    auto& sky = o.AddComponent<Sky>();
    h.Advance(1.0f);
    EXPECT_NEAR(sky.newOffest, 0.5f, 0.02f);
}

// Gives the butterfly one start point and one way point, so a random choice among them has a
// single possible result and paths can be compared exactly. The members are initialised in order
// of declaration: the harness must stay first, and the root before the points that are added to
// it.
class ButterflyTest : public testing::Test {
protected:
    EngineHarness h;
    engine::Object& root = h.Create("root");
    ButterflyPath& points = root.AddComponent<ButterflyPath>();
    engine::Object& fly = h.Create("fly");
    Butterfly* butterfly = nullptr;

    void SetUp() override
    {
        points.startPoint = {&Point("start", {-300, 0, 0})};
        points.wayPoint = {&Point("way", {50, 80, 0})};
        butterfly = &fly.AddComponent<Butterfly>();
        butterfly->butterflyPath = &points;
    }
    engine::Object& Point(const std::string& name, const engine::Vec3& p)
    {
        engine::Object& o = h.Create(name, &root);
        o.GetTransform().SetLocalPosition(p);
        return o;
    }
};

// One way point drawn up to three times enters the path once.
TEST_F(ButterflyTest, PathHasNoRepeatedPoints)
{
    // Several seeds vary how often the way point is drawn; whatever the number, the path must be
    // the start and that one point. Play rebuilds the path on each call, otherwise the second call
    // would make it longer than two.
    for (int seed = 0; seed < 12; ++seed) {
        engine::Random::Seed(static_cast<std::uint32_t>(seed));
        butterfly->Play(true);
        ASSERT_EQ(butterfly->path.size(), 2u) << seed;
        EXPECT_EQ(butterfly->path[0], (engine::Vec3{-300, 0, 0}));
        EXPECT_EQ(butterfly->path[1], (engine::Vec3{50, 80, 0}));
        butterfly->Play(false);
        ASSERT_EQ(butterfly->path.size(), 2u) << seed;
        EXPECT_EQ(butterfly->path[1], (engine::Vec3{-300, 0, 0})) << "the return ends on a start point";
    }
}

// It flies the path in 20 s, then rests and flies back; with no points it stays put.
TEST_F(ButterflyTest, FliesOutAndBack)
{
    // Frames until the flag changes; returns the seconds that took.
    auto until = [&](bool moving, float limit) {
        const float start = engine::Time::Now();
        // The limit ends the loop if the flag never changes, and the limit is then returned like a
        // real time. That is why the flag is checked separately after the waits for take-off.
        while (butterfly->isMove != moving && engine::Time::Now() - start < limit)
            h.Step();
        return engine::Time::Now() - start;
    };
    h.Step();
    EXPECT_FALSE(butterfly->isMove) << "it first rests 1 to 5 s";
    const float rest1 = until(true, 6);
    EXPECT_TRUE(butterfly->isMove);
    // The lower bound is just under the one-second minimum, since the first frame of the rest was
    // already spent before the measurement began.
    EXPECT_GE(rest1, 0.95f);
    EXPECT_NEAR(until(false, 21), Butterfly::kFlightTime, 0.05f);
    EXPECT_NEAR(fly.GetTransform().Position().x, 50, 0.01f);
    const float rest2 = until(true, 6);
    EXPECT_TRUE(butterfly->isMove) << "the return flight starts within 1 to 5 s";
    EXPECT_GE(rest2, 0.95f);
    EXPECT_NEAR(until(false, 21), Butterfly::kFlightTime, 0.05f);
    EXPECT_NEAR(fly.GetTransform().Position().x, -300, 0.01f) << "back on the start point";

    points.startPoint.clear();
    // The path still holds the points of the last flight, so an empty one shows that Play clears
    // it even when it cannot build a new one.
    butterfly->Play(true);
    EXPECT_TRUE(butterfly->path.empty()) << "no start point: no flight";
}

// Stands in for a screen that wants the links itself. It is both a component and a receiver, so it
// can sit on the object that the message target points to.
struct Inbox : engine::Component, UrlClickReceiver {
    std::vector<std::string> links;
    void OnUrlClick(const std::string& link) override { links.push_back(link); }
};

TEST(LableUrlClickTest, OpensOrHandsOnTheLink)
{
    EngineHarness h;
    auto previous = engine::Device::SetUrlOpener(std::make_unique<engine::RecordingUrlOpener>());
    // The cast holds because the recording opener was installed on the line before. The reference
    // dies when the previous opener is put back at the end, so all checks on it come earlier.
    auto& opened = static_cast<engine::RecordingUrlOpener&>(engine::Device::GetUrlOpener());
    engine::Object& label = h.Create("label");
    label.AddComponent<engine::UILabel>();
    auto& click = label.AddComponent<LableUrlClick>();
    engine::Object& receiverObject = h.Create("receiver");
    auto& inbox = receiverObject.AddComponent<Inbox>();
    h.Step();

    click.OnClick("https://example.org/terms");
    EXPECT_EQ(opened.Opened(), std::vector<std::string>{"https://example.org/terms"});

    click.m_Type = LableUrlClick::EType::SendMessage;
    click.OnClick("https://example.org/privacy");  // no target: nothing happens
    click.m_SendMessageTarget = &receiverObject;
    click.OnClick("https://example.org/privacy");
    click.OnClick("");
    // Three clicks were made in message mode and one link arrived: the one without a target and
    // the empty one leave no trace. The opener's count staying at 1 shows that this mode does not
    // open the link as well.
    EXPECT_EQ(inbox.links, std::vector<std::string>{"https://example.org/privacy"});
    EXPECT_EQ(opened.Opened().size(), 1u);
    EXPECT_NE(label.GetComponent<engine::UILinkOpener>(), nullptr) << "the label's opener finds the link under the touch";
    engine::Device::SetUrlOpener(std::move(previous));
}

// Letters at the ends stay on the baseline and lean; the middle one rises by a quarter of the scale, upright.
TEST(ArchedTextTest, BendsLettersAlongTheCurve)
{
    EngineHarness h;
    engine::Object& o = h.Create("caption");
    auto& text = o.AddComponent<engine::TextMesh>();
    text.SetCharacterSize(20);
    text.SetText("ABCDEFG");
    auto& arch = o.AddComponent<ArchedText>();
    h.Step();
    ASSERT_EQ(text.CharacterCount(), 7u);
    // How far the curve has lifted a letter: the mean height of its four bent corners minus the
    // centre of its flat layout box. A flat letter gives 0, which the check after deactivation
    // relies on.
    auto centreY = [&](std::size_t i) {
        const auto& ch = text.CharacterAt(i);
        float y = 0;
        for (int k = 0; k < 4; ++k)
            y += text.Vertices()[static_cast<std::size_t>(ch.firstVertex + k)].y;
        return y / 4 - (ch.bottomLeft.y + ch.topRight.y) / 2;
    };
    auto lean = [&](std::size_t i) {  // x of the upper left corner minus that of the lower left
        const auto& ch = text.CharacterAt(i);
        return text.Vertices()[static_cast<std::size_t>(ch.firstVertex + 1)].x -
               text.Vertices()[static_cast<std::size_t>(ch.firstVertex)].x;
    };
    EXPECT_GT(centreY(3), centreY(1));
    EXPECT_GT(centreY(1), centreY(0));
    EXPECT_NEAR(centreY(3), 0.25f * arch.curveScale, 3.0f);
    EXPECT_LT(std::abs(lean(3)), std::abs(lean(0)) / 2) << "the middle stands nearly upright";
    EXPECT_LT(lean(0), 0) << "the rising left end leans left";
    EXPECT_GT(lean(6), 0) << "the falling right end leans right";
    o.SetActive(false);
    EXPECT_NEAR(centreY(3), 0, 1e-4f) << "deactivation lays it flat";
}

// Continue needs both switches: turning one off again brings the cover back, and the stored
// agreement skips the panel next time.
TEST(AgreementTest, ContinueNeedsBothSwitches)
{
    EngineHarness h;
    // The panel reads and writes the stored agreement, so a store in a folder of its own must be
    // open before Init.
    GameSceneHarness::OpenStore(testing_support::ScratchFolder() / "agreement");
    engine::Object& panel = h.Create("panel");
    engine::Object& privacy = h.Create("privacy", &panel);
    engine::Object& service = h.Create("service", &panel);
    engine::Object& cover = h.Create("cover", &panel);
    auto& agreement = panel.AddComponent<Agreement>();
    agreement.PrivacyCheck = &privacy;
    agreement.ServiceCheck = &service;
    agreement.ButtonCover = &cover;
    int completed = 0;
    agreement.Init([&] { ++completed; });
    EXPECT_FALSE(privacy.ActiveSelf());
    EXPECT_TRUE(cover.ActiveSelf());

    struct Step {
        void (Agreement::*tap)();
        bool coverShown;
    };
    // The taps act on one panel in sequence, each building on the last: privacy on, service on,
    // privacy off again. Only after the second are both on and the cover gone.
    const Step steps[] = {{&Agreement::OnPrivacyAgree, true}, {&Agreement::OnServiceAgree, false},
                          {&Agreement::OnPrivacyAgree, true}};
    for (const Step& st : steps) {
        (agreement.*st.tap)();
        EXPECT_EQ(cover.ActiveSelf(), st.coverShown);
    }
    agreement.OnContinue();
    EXPECT_EQ(completed, 0) << "one switch is off";
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::GamePlayAgreement, 0), 0);
    agreement.OnPrivacyAgree();
    agreement.OnContinue();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::GamePlayAgreement, 0), 1);
    // The second Init finds the stored 1 and calls its callback before returning. A count of
    // exactly 2 also shows that the first callback is not run again.
    agreement.Init([&] { ++completed; });
    EXPECT_EQ(completed, 2) << "agreed before: runs at once";
    EXPECT_FALSE(panel.ActiveSelf());
}

}  // namespace
