#include "tests/game/ability/EffectFixture.h"

#include "game/ability/TwinLineEffect.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

using engine::Vec3;

namespace {

class TwinLine : public EffectFixture {
protected:
    TwinLineEffect* Take()
    {
        TwinLineEffect* beam = effects->GetTwinLineEffect();
        EXPECT_NE(beam, nullptr);
        if (beam) {
            for (auto& line : beam->lineObjects) {
                EXPECT_NE(line.lineObject, nullptr);
                EXPECT_TRUE(line.alpha && line.beta && line.alpha_Trail && line.beta_Trail_Color && line.beta_Particle);
            }
        }
        return beam;
    }

    static std::vector<engine::TrailRenderer*> Trails(const TwinLineEffect::LineObject& line)
    {
        return {line.alpha_Trail_Color, line.alpha_Trail, line.beta_Trail_Color, line.beta_Trail};
    }

    static bool Active(const TwinLineEffect::LineObject& line) { return line.lineObject->ActiveSelf(); }
};

const Vec3 kCell{0.72f, 0.72f, 0};

} // namespace

// A row beam: only the horizontal object shows, its halves fly apart in 1 s with the
// piece colour on sprite, sparks and trails, fade from 0.4 s, and the instance is free at 1.5 s.
TEST_F(TwinLine, RowBeamFliesFadesAndReturns)
{
    TwinLineEffect* beam = Take();
    ASSERT_NE(beam, nullptr);
    beam->LineXEffect(kCell, ColorType::RED);
    const auto& row = beam->lineObjects[0];
    EXPECT_TRUE(Active(row));
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(Active(beam->lineObjects[static_cast<std::size_t>(i)])) << i;
    const Vec3 p = beam->GetTransform().Position();
    EXPECT_NEAR(p.x, kCell.x, 1e-4);
    EXPECT_NEAR(p.z, -1.5f, 1e-4);
    ASSERT_EQ(beam->m_ListLineSpr.size(), 6u);
    EXPECT_EQ(row.alpha->GetSprite(), beam->m_ListLineSpr[0]);
    EXPECT_EQ(row.beta->GetSprite(), beam->m_ListLineSpr[0]);
    EXPECT_EQ(row.alpha_Particle->startColor, Tint(ColorType::RED));
    EXPECT_TRUE(row.alpha_Particle->IsPlaying());
    EXPECT_EQ(row.alpha_Trail_Color->startColor, Tint(ColorType::RED));
    EXPECT_EQ(row.alpha_Trail->startColor, engine::Color::White());
    for (auto* trail : Trails(row))
        EXPECT_TRUE(trail->Emitting());

    harness.Advance(0.35f);
    EXPECT_NEAR(row.alpha_Trail->startColor.a, 1.0f, 1e-4) << "no fade before 0.4 s";
    const float half = row.alpha->GetTransform().LocalPosition().y;
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(row.beta->GetTransform().LocalPosition().y, -0.3f);
    // The row object is turned a quarter, so its halves fly along x in the world.
    EXPECT_GT(std::abs(row.alpha->GetTransform().Position().x - kCell.x), 0.3f);
    EXPECT_NEAR(row.alpha->GetTransform().Position().y, kCell.y, 1e-3);

    harness.Advance(0.35f);
    EXPECT_LT(row.alpha_Trail_Color->startColor.a, 0.5f);
    EXPECT_EQ(row.alpha_Trail_Color->startColor.r, Tint(ColorType::RED).r) << "the fade keeps the colour";

    harness.Advance(0.35f);
    EXPECT_FALSE(Active(row));
    for (auto* trail : Trails(row)) {
        EXPECT_FALSE(trail->Emitting());
        EXPECT_EQ(trail->PointCount(), 0);
    }
    EXPECT_EQ(row.alpha->GetTransform().LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_TRUE(HandedOut(beam->GetObject()));
    harness.Advance(0.45f);
    EXPECT_TRUE(InPool(beam->GetObject()));
}

// The halves end on the field's edges (the field's left cell centre lies at its x) rather than
// flying on over the band around the field; a column beam ends on its top and bottom rows' edges.
TEST_F(TwinLine, BeamsEndAtTheFieldsEdges)
{
    const Vec3 f = field->GetTransform().Position();
    match->m_CSD = Stage{};
    TwinLineEffect* row = Take();
    TwinLineEffect* column = Take();
    ASSERT_TRUE(row && column);
    // The cell of column 2, row 3.
    const Vec3 cell{f.x + 1.44f, f.y - 2.16f, 0};
    row->LineXEffect(cell, ColorType::RED);
    column->LineYEffect(cell, ColorType::BLUE);
    harness.Advance(0.97f);
    const float left = f.x - 0.36f, right = f.x + 6.12f, top = f.y + 0.36f, bottom = f.y - 6.12f;
    const float ax = row->lineObjects[0].alpha->GetTransform().Position().x;
    const float bx = row->lineObjects[0].beta->GetTransform().Position().x;
    EXPECT_NEAR(std::min(ax, bx), left, 0.02f);
    EXPECT_NEAR(std::max(ax, bx), right, 0.05f);
    const float ay = column->lineObjects[1].alpha->GetTransform().Position().y;
    const float by = column->lineObjects[1].beta->GetTransform().Position().y;
    EXPECT_NEAR(std::max(ay, by), top, 0.02f);
    EXPECT_NEAR(std::min(ay, by), bottom, 0.05f);
}

// A beam of no colour shows one random piece colour on sprite, sparks and trails alike.
TEST_F(TwinLine, NoColourPicksOneColourForEverything)
{
    for (int attempt = 0; attempt < 6; ++attempt) {
        TwinLineEffect* beam = Take();
        ASSERT_NE(beam, nullptr);
        beam->LineYEffect(kCell, ColorType::None);
        const auto& column = beam->lineObjects[1];
        const auto it = std::find(beam->m_ListLineSpr.begin(), beam->m_ListLineSpr.end(), column.alpha->GetSprite());
        ASSERT_NE(it, beam->m_ListLineSpr.end());
        const auto colour = static_cast<ColorType>(1 + (it - beam->m_ListLineSpr.begin()));
        EXPECT_EQ(column.beta->GetSprite(), column.alpha->GetSprite());
        EXPECT_EQ(column.beta_Particle->startColor, Tint(colour));
        EXPECT_EQ(column.beta_Trail_Color->endColor, Tint(colour));
    }
}

// Without a fade the trails keep their own alpha and only take the colour.
TEST_F(TwinLine, NoFadeKeepsTrailAlpha)
{
    TwinLineEffect* beam = Take();
    ASSERT_NE(beam, nullptr);
    beam->scale_out = 0;
    const auto& column = beam->lineObjects[1];
    const float ownStart = column.alpha_Trail_Color->startColor.a;
    const engine::Color white = column.alpha_Trail->startColor;
    beam->LineYEffect(kCell, ColorType::GREEN);
    harness.Advance(0.9f);
    EXPECT_EQ(column.alpha_Trail_Color->startColor.g, Tint(ColorType::GREEN).g);
    EXPECT_EQ(column.alpha_Trail_Color->startColor.a, ownStart);
    EXPECT_EQ(column.alpha_Trail->startColor, white);
}

// The diagonals fly together and both reset; a second beam in the same frame is another
// instance; a reuse after a use cut short shows only its own beam.
TEST_F(TwinLine, DiagonalsAndInstances)
{
    TwinLineEffect* cross = Take();
    TwinLineEffect* row = Take();
    ASSERT_TRUE(cross && row);
    EXPECT_NE(cross, row);
    cross->LineCEffect(kCell, ColorType::BLUE);
    row->LineXEffect(kCell, ColorType::YELLOW);
    EXPECT_TRUE(Active(cross->lineObjects[2]) && Active(cross->lineObjects[3]));
    EXPECT_FALSE(Active(cross->lineObjects[0]) || Active(cross->lineObjects[1]));
    harness.Advance(0.5f);
    const float d2 = cross->lineObjects[2].alpha->GetTransform().LocalPosition().y;
    EXPECT_NEAR(cross->lineObjects[3].alpha->GetTransform().LocalPosition().y, d2, 1e-4);
    EXPECT_EQ(row->lineObjects[0].alpha_Particle->startColor, Tint(ColorType::YELLOW));

    // A restart takes everything back mid-flight.
    pool->Restore_All();
    TwinLineEffect* again = Take();
    ASSERT_TRUE(again == cross || again == row);
    again->LineYEffect(kCell, ColorType::RED);
    int shown = 0;
    for (const auto& line : again->lineObjects)
        shown += Active(line) ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(again->lineObjects[1].alpha->GetTransform().LocalPosition(), (Vec3{0, 0, 0}));
    harness.Advance(1.05f);
    for (const auto& line : again->lineObjects)
        EXPECT_EQ(line.alpha->GetTransform().LocalPosition(), (Vec3{0, 0, 0}));
}
