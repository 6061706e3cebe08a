/*
 * Parses one JSON template that lists seven components, instantiates it and reads the fields back
 * through each component's own interface. The values are mostly unlike what a bare component would
 * plausibly hold, and they cover the forms a field can take: single numbers, ranges, lists, names
 * of enum values and sprite paths. Assertions that later lines depend on, such as a pointer about
 * to be read, stop the test; the others let it go on and report further mismatches.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/io/Template.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/FrameCapture.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(RenderTemplates, ComponentsTakeTheirFieldsFromTemplates)
{
    EngineHarness harness;
    FrameCapture capture(harness);
    // Registered before the template is instantiated, so that "fx/spark", the atlas name and then
    // the sprite name, has something to refer to.
    capture.AddAtlas("fx", {{"spark", FrameCapture::SolidSvg("#ffffff")}});
    auto t = Template::Parse(R"({
      "name": "effect",
      "components": [
        {"type": "SpriteRenderer", "sprite": "fx/spark", "color": [1, 0, 0, 0.5], "flipX": true,
         "blend": "additive", "sortingOrder": 3},
        {"type": "ParticleSystem", "duration": 0.5, "looping": true, "startLifetime": [0.2, 0.4], "startSize": 0.3,
         "bursts": [[0, 12], [0.25, 4]], "gravity": [0, -2], "shape": "circle", "radius": 0.1,
         "shapeScale": [2, 1, 1], "textureSheet": true, "tilesX": 6, "startFrame": [0, 1], "sprite": "fx/spark"},
        {"type": "LineRenderer", "points": [[0, 0], [1, 1, 0]], "startWidth": 0.2, "textureScale": [0.25, 1]},
        {"type": "TrailRenderer", "time": 0.3, "emitting": false},
        {"type": "MeshRenderer", "mask": 4},
        {"type": "Animator", "speed": 2},
        {"type": "AudioSource", "loop": true, "volume": 0.5}
      ]
    })", "effect");
    ASSERT_TRUE(t.has_value());
    Object* o = t->Instantiate();
    ASSERT_NE(o, nullptr);

    auto* sr = o->GetComponent<SpriteRenderer>();
    ASSERT_NE(sr, nullptr);
    ASSERT_NE(sr->GetSprite(), nullptr);
    EXPECT_EQ(sr->GetSprite()->name, "spark");
    EXPECT_EQ(sr->GetColor(), (Color{1, 0, 0, 0.5f}));
    EXPECT_TRUE(sr->FlipX());
    EXPECT_EQ(sr->Blend(), BlendMode::Additive);
    EXPECT_EQ(sr->SortingOrder(), 3);

    auto* ps = o->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_TRUE(ps->looping);
    // A pair gives a range, so [0.2, 0.4] ends at 0.4; startSize below is a lone number, which
    // must reach the range's min as well.
    EXPECT_FLOAT_EQ(ps->startLifetime.max, 0.4f);
    EXPECT_FLOAT_EQ(ps->startSize.min, 0.3f);
    ASSERT_EQ(ps->bursts.size(), 2u);
    // Each burst is written as time then count, so the second, [0.25, 4], emits 4.
    EXPECT_EQ(ps->bursts[1].count, 4);
    EXPECT_EQ(ps->shape, ParticleSystem::Shape::Circle);
    EXPECT_EQ(ps->shapeScale, (Vec3{2, 1, 1}));
    EXPECT_EQ(ps->tilesX, 6);
    EXPECT_NE(ps->GetSprite(), nullptr);

    auto* line = o->GetComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    // The points are given with two and with three coordinates, and both forms must be accepted.
    EXPECT_EQ(line->Points().size(), 2u);
    EXPECT_FLOAT_EQ(line->textureScale.x, 0.25f);
    EXPECT_FALSE(o->GetComponent<TrailRenderer>()->Emitting());
    // The template gives a number, 4, yet what is checked is only that the renderer now counts as
    // a mask.
    EXPECT_TRUE(o->GetComponent<MeshRenderer>()->IsMask());
    EXPECT_FLOAT_EQ(o->GetComponent<Animator>()->speed, 2.0f);
    EXPECT_TRUE(o->GetComponent<AudioSource>()->Loop());
    EXPECT_FLOAT_EQ(o->GetComponent<AudioSource>()->Volume(), 0.5f);
}
