#include "tests/support/EngineHarness.h"

#include "engine/render/TextMesh.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(TextMesh, LaysCharactersOutAsQuadsAroundTheObject)
{
    EngineHarness h;
    Object& o = h.Create("count");
    TextMesh& mesh = o.AddComponent<TextMesh>();
    mesh.SetCharacterSize(0.5f);
    mesh.SetText("12 3");
    mesh.ForceMeshUpdate();
    ASSERT_EQ(mesh.CharacterCount(), 4u);
    EXPECT_FALSE(mesh.CharacterAt(2).visible);  // the space advances but has no quad
    EXPECT_EQ(mesh.Vertices().size(), 12u);
    float lastRight = -1e9f;
    for (std::size_t i = 0; i < mesh.CharacterCount(); ++i) {
        const TextMesh::Character& c = mesh.CharacterAt(i);
        if (!c.visible) continue;
        EXPECT_LT(c.bottomLeft.x, c.topRight.x);
        EXPECT_LT(c.bottomLeft.y, c.baseline);  // the quad reaches below the baseline...
        EXPECT_GT(c.topRight.y, c.baseline);    // ...and above it
        EXPECT_GT(c.topRight.x, lastRight);     // left to right
        lastRight = c.topRight.x;
        const Vec3& bl = mesh.Vertices()[c.firstVertex];
        const Vec3& tr = mesh.Vertices()[c.firstVertex + 2];
        EXPECT_EQ(bl.x, c.bottomLeft.x);
        EXPECT_EQ(tr.y, c.topRight.y);
    }
    // Centred on the object both ways.
    Rect b = mesh.Bounds();
    EXPECT_NEAR(b.x + b.w / 2, 0, 0.05f);
    EXPECT_NEAR(b.y + b.h / 2, 0, 0.15f);
    EXPECT_NEAR(b.h, 0.5f * 1.3f, 0.25f);  // about one line of a 0.5-unit font

    // Twice the size, twice the extent.
    mesh.SetCharacterSize(1.0f);
    mesh.ForceMeshUpdate();
    EXPECT_NEAR(mesh.Bounds().w, 2 * b.w, 0.05f);

    mesh.SetAlignment(TextMesh::Align::Left);
    mesh.ForceMeshUpdate();
    EXPECT_NEAR(mesh.Bounds().x, 0, 0.1f);
}

TEST(TextMesh, EditedVerticesStayUntilTheTextChanges)
{
    EngineHarness h;
    Object& o = h.Create("caption");
    TextMesh& mesh = o.AddComponent<TextMesh>();
    mesh.SetText("Great");
    h.Step();
    auto version = mesh.Version();
    ASSERT_EQ(mesh.Vertices().size(), 20u);
    // Bend: lift every character by its index, as an arched caption does.
    for (std::size_t i = 0; i < mesh.CharacterCount(); ++i) {
        const TextMesh::Character& c = mesh.CharacterAt(i);
        for (int k = 0; k < 4; ++k) mesh.Vertices()[c.firstVertex + k].y += static_cast<float>(i);
    }
    float lifted = mesh.Vertices()[16].y;
    h.Step();
    EXPECT_EQ(mesh.Vertices()[16].y, lifted);  // frames keep the edit
    EXPECT_EQ(mesh.Version(), version);
    mesh.SetText("Great");                      // same text: nothing changes
    EXPECT_EQ(mesh.Version(), version);
    mesh.SetText("Super");
    EXPECT_GT(mesh.Version(), version);
    h.Step();
    EXPECT_NEAR(mesh.Vertices()[16].y, mesh.Vertices()[0].y, 0.2f);  // flat again

    // Two lines: the second sits a line lower.
    mesh.SetText("A\nB");
    mesh.ForceMeshUpdate();
    ASSERT_EQ(mesh.CharacterCount(), 3u);
    EXPECT_LT(mesh.CharacterAt(2).baseline, mesh.CharacterAt(0).baseline - 0.3f);
    mesh.SetText("");
    mesh.ForceMeshUpdate();
    EXPECT_EQ(mesh.CharacterCount(), 0u);
    EXPECT_TRUE(mesh.Vertices().empty());
}

}  // namespace
