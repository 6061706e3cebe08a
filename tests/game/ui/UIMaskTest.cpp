/*
 * Checks the rectangle mesh and touch box that UIMask makes from its size, depth and
 * createBoxCollider fields. The fixture's tests get their mask from Make, which fills the fields
 * before switching the object on, then read the mesh and collider or tap through the camera. The
 * last test takes its mask from the board/edge_mask template instead, so there the values under
 * test come from the resource.
 */
#include "game/board/BoardTemplateTypes.h"
#include "game/ui/UIMask.h"

#include "tests/support/EngineHarness.h"

#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/PointerHandler.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

namespace {

struct Presses : engine::Component, engine::PointerHandler {
    int count = 0;
    void OnPointerPress(const engine::PointerEvent&) override { ++count; }
};

class MaskQuad : public testing::Test {
protected:
    MaskQuad() { camera = &harness.AddCamera("camera", 0, 200.0f, {0, 0, -10}); }

    UIMask& Make(engine::Vec2 size, float depth, bool collider)
    {
        engine::Object& o = harness.Create("mask");
        // Kept inactive until the fields are filled, so that the mask first wakes with its final
        // size, depth and collider flag. Callers read the mesh right after Make, without calling
        // Build.
        o.SetActive(false);
        o.AddComponent<engine::MeshRenderer>().SetMask();
        UIMask& mask = o.AddComponent<UIMask>();
        mask.size = size;
        mask.depth = depth;
        mask.createBoxCollider = collider;
        o.SetActive(true);
        return mask;
    }

    EngineHarness harness{400, 400};
    engine::Camera* camera = nullptr;
};

} // namespace

TEST_F(MaskQuad, RectangleAndTouchBoxMatchTheSizeAndDepth)
{
    UIMask& mask = Make({69.5f, 139}, 1, true);
    const engine::Mesh* mesh = mask.GetObject().GetComponent<engine::MeshRenderer>()->GetMesh();
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->vertices.size(), 4u);
    // The depth is negated into z: depth 1 puts the corners at z -1. Corner 0 is the origin and
    // corner 3 the far one, and the two triangles share the diagonal between them.
    EXPECT_EQ(mesh->vertices[0], (engine::Vec3{0, 0, -1}));
    EXPECT_EQ(mesh->vertices[3], (engine::Vec3{69.5f, 139, -1}));
    EXPECT_EQ(mesh->triangles, (std::vector<int>{0, 3, 1, 2, 3, 0}));
    EXPECT_EQ(mesh->uv[1], (engine::Vec2{1, 0}));
    EXPECT_EQ(mesh->uv[2], (engine::Vec2{0, 1}));

    auto* box = mask.GetObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // Half the size on each axis, 69.5 / 2 = 34.75 and 139 / 2 = 69.5, in the plane of the mesh.
    EXPECT_EQ(box->Center(), (engine::Vec3{34.75f, 69.5f, -1}));
    EXPECT_NEAR(box->Size().x, 69.5f, 1e-5);
    EXPECT_NEAR(box->Size().y, 139, 1e-5);
    // The expected thickness is so small that the 1e-5 used above would allow a 5% error, hence
    // the tighter tolerance.
    EXPECT_NEAR(box->Size().z, 0.0002f, 1e-7);
}

TEST_F(MaskQuad, RebuildReusesTheMeshAndDropsTheTouchAreaWhenAskedTo)
{
    UIMask& mask = Make({40, 40}, 1, true);
    auto& presses = mask.GetObject().AddComponent<Presses>();
    const engine::Mesh* first = mask.GetMesh();
    harness.Tap(engine::Vec3{20, 20, 0}, camera);
    EXPECT_EQ(presses.count, 1);

    mask.size = {80, 20};
    mask.createBoxCollider = false;
    mask.Build();
    EXPECT_EQ(mask.GetMesh(), first);
    EXPECT_EQ(first->vertices[3], (engine::Vec3{80, 20, -1}));
    // This point lies inside the new 80 by 20 rectangle, so the miss comes from the dropped
    // collider and not from the new shape.
    harness.Tap(engine::Vec3{20, 10, 0}, camera);
    EXPECT_EQ(presses.count, 1) << "the touch area is gone";

    mask.createBoxCollider = true;
    mask.Build();
    // x 70 was outside the old 40 wide box, so a hit needs the new size.
    harness.Tap(engine::Vec3{70, 10, 0}, camera);
    EXPECT_EQ(presses.count, 2) << "and comes back with the new size";
}

TEST_F(MaskQuad, ReshapeMovesTheOriginAndGrowsTheSize)
{
    UIMask& mask = Make({10, 10}, 2, true);
    mask.GetTransform().SetPosition({100, 50, 0});
    // The first offset moves the origin, 100 - 5 = 95 and 50 - 2 = 48. The size grows by both
    // offsets, 10 + 5 + 3 = 18 and 10 + 2 + 4 = 16, so the far corner moves by just (3, 4). The
    // mesh follows without a call to Build.
    mask.ReshapeBounds({-5, -2}, {3, 4});
    EXPECT_EQ(mask.GetTransform().Position(), (engine::Vec3{95, 48, 0}));
    EXPECT_EQ(mask.size, (engine::Vec2{18, 16}));
    EXPECT_EQ(mask.GetMesh()->vertices[3], (engine::Vec3{18, 16, -2}));
}

TEST(MaskQuadTemplate, EdgeMaskQuadIsACellWideAndHasNoTouchArea)
{
    EngineHarness harness;
    engine::Resources::SetRoot(THREEMATCH_RES_DIR);
    RegisterBoardTemplateTypes();
    engine::Object* mask = engine::Template::Spawn("board/edge_mask");
    ASSERT_NE(mask, nullptr);
    UIMask* quad = mask->GetComponentInChildren<UIMask>();
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(quad->size, (engine::Vec2{0.72f, 0.72f}));
    auto* renderer = quad->GetObject().GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->IsMask());
    EXPECT_EQ(renderer->GetMesh(), quad->GetMesh());
    auto* box = quad->GetObject().GetComponent<engine::BoxCollider>();
    // A missing collider and a switched-off one both count as no touch area.
    EXPECT_TRUE(box == nullptr || !box->IsActive());
}
