#include "tests/support/EngineHarness.h"

#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISpringPanel.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UIWrapContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace engine;

namespace {

// A 400 x 300 window onto ten 100-unit rows; the first row's top meets the window's top.
class ScrollFixture : public testing::Test {
protected:
    void SetUp() override
    {
        camera = &h.AddCamera("ui camera", 10, 1.0f);
        root = &h.Create("root");
        root->AddComponent<UIRoot>().SetCamera(camera);
        list = &h.Create("list", root);
        panel = &list->AddComponent<UIPanel>();
        panel->SetClipping(true);
        panel->SetClipRegion({0, 0, 400, 300});
        scroll = &list->AddComponent<UIScrollView>();
        for (int i = 0; i < 10; ++i) {
            Object& row = h.Create("row" + std::to_string(i), list);
            row.GetTransform().SetLocalPosition({0, 100.0f - 100.0f * i, 0});
            row.AddComponent<UIWidget>().SetSize(400, 100);
            row.AddComponent<BoxCollider>().SetSize({400, 100, 0});
        }
        h.Step();
    }
    Vec3 World(float x, float y) { return root->GetTransform().TransformPoint({x, y, 0}); }
    void Drag(float fromY, float toY, int steps)
    {
        h.Press(World(0, fromY), camera);
        for (int i = 1; i <= steps; ++i) h.Move(World(0, fromY + (toY - fromY) * i / steps), camera);
        h.Release(World(0, toY), camera);
    }
    float Offset() const { return list->GetTransform().LocalPosition().y; }
    // Where the clip window stands in the root: it must not move while the content scrolls.
    float WindowY() const { return Offset() + panel->ClipOffset().y; }

    EngineHarness h;
    Camera* camera = nullptr;
    Object* root = nullptr;
    Object* list = nullptr;
    UIPanel* panel = nullptr;
    UIScrollView* scroll = nullptr;
};

TEST_F(ScrollFixture, DragScrollsContentWhileTheWindowStays)
{
    Drag(0, 200, 4);
    float atRelease = Offset();
    EXPECT_NEAR(atRelease, 200, 1.0f);
    h.Advance(3);
    EXPECT_GE(Offset(), atRelease);  // coasted on, never back
    EXPECT_NEAR(WindowY(), 0, 1e-3f);
    Vec2 off = scroll->ConstrainOffset();
    EXPECT_EQ(off.y, 0.0f);
    EXPECT_EQ(scroll->Velocity().Length(), 0.0f);
    // Sideways drags do not move a vertical list.
    h.Press(World(0, 0), camera);
    h.Move(World(150, 0), camera);
    h.Release(World(150, 0), camera);
    EXPECT_EQ(list->GetTransform().LocalPosition().x, 0.0f);
}

TEST_F(ScrollFixture, PullPastTheTopSpringsBack)
{
    h.Press(World(0, 0), camera);
    for (int i = 1; i <= 3; ++i) h.Move(World(0, -50.0f * i), camera);
    // Past the end the content follows only part of the way.
    EXPECT_LT(Offset(), -40.0f);
    EXPECT_GT(Offset(), -150.0f + 40.0f);
    h.Release(World(0, -150), camera);
    h.Advance(2);
    EXPECT_NEAR(Offset(), 0, 0.6f);
    EXPECT_NEAR(WindowY(), 0, 1e-3f);
}

TEST_F(ScrollFixture, FlickCoastsAndStopsInsideTheContent)
{
    h.Press(World(0, -100), camera);
    h.Move(World(0, 20), camera);
    h.Move(World(0, 140), camera);
    h.Release(World(0, 140), camera);
    float atRelease = Offset();
    h.Advance(0.2f);
    EXPECT_GT(Offset(), atRelease + 20.0f);
    h.Advance(5);
    // The list ends at row 9's bottom (-850): the content may not leave a gap under the window.
    EXPECT_LE(Offset(), 700.0f + 0.6f);
    EXPECT_EQ(scroll->ConstrainOffset().y, 0.0f);
}

TEST_F(ScrollFixture, SpringReachesItsTargetOnce)
{
    int finished = 0;
    UISpringPanel& spring = UISpringPanel::Begin(*list, {0, 300, 0}, 8);
    spring.Finished().Add([&] { ++finished; });
    h.Advance(0.1f);
    EXPECT_GT(Offset(), 0);
    EXPECT_LT(Offset(), 300);
    h.Advance(3);
    EXPECT_EQ(list->GetTransform().LocalPosition(), (Vec3{0, 300, 0}));
    EXPECT_NEAR(WindowY(), 0, 1e-3f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(spring.IsMoving());
    // Without any pull the spring would never arrive; it jumps instead.
    UISpringPanel::Begin(*list, {0, 100, 0}, 0);
    EXPECT_EQ(list->GetTransform().LocalPosition(), (Vec3{0, 100, 0}));
    EXPECT_EQ(finished, 2);
}

// Five recycled rows showing a list of 75 (indices 0 down to -74).
class WrapFixture : public ScrollFixture {
protected:
    void SetUp() override
    {
        ScrollFixture::SetUp();
        for (std::size_t i = list->ChildCount(); i-- > 0;) list->Child(i)->Destroy();
        h.Step();
        Object& wrapObject = h.Create("wrap", list);
        wrap = &wrapObject.AddComponent<UIWrapContent>();
        wrap->SetItemSize(100);
        wrap->SetMinIndex(-74);
        wrap->SetMaxIndex(0);
        wrap->SetOnInitializeItem([this](Object& row, int, int realIndex) {
            shown[&row] = realIndex;
            ++fills;
        });
        // Made out of order: the list sorts them by position first.
        for (int i : {3, 0, 4, 1, 2}) {
            Object& row = h.Create("row" + std::to_string(i), &wrapObject);
            row.GetTransform().SetLocalPosition({0, -100.0f * i, 0});
            row.AddComponent<UIWidget>().SetSize(400, 100);
            rows.push_back(&row);
        }
        h.Step();
    }
    std::vector<int> Indices() const
    {
        std::vector<int> out;
        for (Object* r : rows) out.push_back(wrap->RealIndexOf(*r));
        std::sort(out.begin(), out.end());
        return out;
    }

    UIWrapContent* wrap = nullptr;
    std::vector<Object*> rows;
    std::map<Object*, int> shown;
    int fills = 0;
};

TEST_F(WrapFixture, RowsMoveToTheFarEndAndAreFilledForTheirNewPlace)
{
    EXPECT_EQ(Indices(), (std::vector<int>{-4, -3, -2, -1, 0}));
    for (int step = 0; step < 60; ++step) {
        scroll->MoveRelative({0, 37});
        h.Step();
        std::vector<int> idx = Indices();
        // Always five neighbouring rows, each filled for where it now stands.
        for (std::size_t i = 1; i < idx.size(); ++i) ASSERT_EQ(idx[i], idx[i - 1] + 1) << "step " << step;
        for (Object* r : rows) ASSERT_EQ(shown[r], wrap->RealIndexOf(*r)) << "step " << step;
        // The row under the window's centre is among them.
        int centre = -static_cast<int>(std::lround(Offset() / 100.0f));
        EXPECT_TRUE(idx.front() <= centre && centre <= idx.back()) << "step " << step;
    }
    EXPECT_EQ(list->ChildCount(), 1u);  // no rows were made
    EXPECT_EQ(rows.size(), 5u);
}

TEST_F(WrapFixture, RowsStayWithinTheIndexRange)
{
    scroll->MoveRelative({0, 100000});
    h.Step();
    EXPECT_EQ(Indices(), (std::vector<int>{-74, -73, -72, -71, -70}));
    scroll->MoveRelative({0, -300000});
    h.Step();
    EXPECT_EQ(Indices(), (std::vector<int>{-4, -3, -2, -1, 0}));
    // One jump across the whole list fills each row once, where it lands.
    fills = 0;
    scroll->MoveRelative({0, 200000 + 5000});
    h.Step();
    EXPECT_EQ(fills, 5);
    EXPECT_EQ(Indices(), (std::vector<int>{-52, -51, -50, -49, -48}));
}

}  // namespace

namespace {

TEST_F(WrapFixture, CullingHidesRowsOutsideTheWindowOnly)
{
    wrap->SetCullContent(true);
    scroll->MoveRelative({0, 130});  // window now spans y -280..20 in the list
    h.Step();
    for (Object* r : rows) {
        float y = r->GetTransform().LocalPosition().y;
        bool overlaps = y + 50 >= -280 && y - 50 <= 20;
        EXPECT_EQ(r->ActiveSelf(), overlaps) << r->Name() << " at " << y;
    }
    // Hidden rows still wrap and come back when scrolled into view.
    scroll->MoveRelative({0, -125});  // window spans y -155..145
    h.Step();
    for (Object* r : rows) {
        float y = r->GetTransform().LocalPosition().y;
        EXPECT_EQ(r->ActiveSelf(), y + 50 >= -155 && y - 50 <= 145) << r->Name();
    }
}

}  // namespace
