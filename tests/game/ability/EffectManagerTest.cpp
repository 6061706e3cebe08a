#include "tests/game/ability/EffectFixture.h"

#include "game/ability/ItemEffect.h"
#include "game/ability/ParticleManager.h"

#include "engine/io/Template.h"
#include "engine/render/ParticleSystem.h"

#include <functional>
#include <set>

using engine::Color;
using engine::ParticleSystem;
using engine::Vec3;

namespace {

const Vec3 kAt{0.72f, -1.44f, 0.5f};

struct FactoryCase {
    const char* name;
    std::function<ParticleManager*(EffectManager&)> call;
    std::string EffectManager::*path;
    float z;       // offset from kAt along z
    int frame;     // sheet frame of the first system; -1 when the call tints
};

class EffectFactory : public EffectFixture {};

std::vector<FactoryCase> Cases()
{
    const Color blue{0.2f, 0.4f, 1.0f, 1};
    return {
        {"PieceEffect red", [](EffectManager& m) { return m.PieceEffect(kAt, ColorType::RED); }, &EffectManager::PF_DefaultPiece, -2, 0},
        {"PieceEffect orange", [](EffectManager& m) { return m.PieceEffect(kAt, ColorType::ORANGE); }, &EffectManager::PF_DefaultPiece, -2, 5},
        {"BombEffect", [=](EffectManager& m) { return m.BombEffect(kAt, blue); }, &EffectManager::PF_BombEffect, -2, -1},
        {"BombBigEffect", [](EffectManager& m) { return m.BombBigEffect(kAt); }, &EffectManager::PF_BombBigEffect, -2, 0},
        {"BombBigEffect colours", [=](EffectManager& m) { return m.BombBigEffect(kAt, {blue}); }, &EffectManager::PF_BombBigEffect, -2, -1},
        {"SpiralEffect", [](EffectManager& m) { return m.SpiralEffect(kAt); }, &EffectManager::PF_SpiralEffect, -2, 0},
        {"DonutEffect", [](EffectManager& m) { return m.DonutEffect(kAt); }, &EffectManager::PF_DonutEffect, -2, 0},
        {"TimeBombEffect", [](EffectManager& m) { return m.TimeBombEffect(kAt, 3); }, &EffectManager::PF_TimeBombEffect, -2, 3},
        {"CashItemEffect", [=](EffectManager& m) { return m.CashItemEffect(kAt, blue); }, &EffectManager::PF_CashItemEffect, 0, -1},
        {"SmokeEffect", [](EffectManager& m) { return m.SmokeEffect(kAt); }, &EffectManager::PF_SmokeEffect, -2, 0},
        {"WaferEffect", [](EffectManager& m) { return m.WaferEffect(kAt, 2); }, &EffectManager::PF_WaferEffect, -2, 2},
        {"BreadEffect", [](EffectManager& m) { return m.BreadEffect(kAt, 4); }, &EffectManager::PF_BreadEffect, -2, 4},
        {"LollyCageEffect", [](EffectManager& m) { return m.LollyCageEffect(kAt, 1); }, &EffectManager::PF_LollyCageEffect, -2, 1},
        {"IceCageEffect", [](EffectManager& m) { return m.IceCageEffect(kAt, 2); }, &EffectManager::PF_IceCageEffect, -2, 2},
        {"IceCreamEffect", [](EffectManager& m) { return m.IceCreamEffect(kAt, 1); }, &EffectManager::PF_IceCreamEffect, -2, 1},
        {"CakeEffect", [](EffectManager& m) { return m.CakeEffect(kAt, 2); }, &EffectManager::PF_CakeEffect, -2, 0},
        {"JamEffect", [](EffectManager& m) { return m.JamEffect(kAt); }, &EffectManager::PF_JamEffect, -2, 0},
        {"CrackerEffect", [](EffectManager& m) { return m.CrackerEffect(kAt, 4); }, &EffectManager::PF_CrackerEffect, -2, 4},
        {"BottleEffect", [](EffectManager& m) { return m.BottleEffect(kAt); }, &EffectManager::PF_BottleEffect, -2, 0},
        {"BottleShine", [](EffectManager& m) { return m.BottleShine(kAt); }, &EffectManager::PF_BottleShine, -2, 0},
        {"MagicColorEffect", [](EffectManager& m) { return m.MagicColorEffect(kAt); }, &EffectManager::PF_MagicColorEffect, -2, 0},
        {"S_TreeEffect", [](EffectManager& m) { return m.S_TreeEffect(kAt, 1); }, &EffectManager::PF_S_TreeEffect, -2, 1},
        {"JewelTreeEffect", [](EffectManager& m) { return m.JewelTreeEffect(kAt); }, &EffectManager::PF_JewelTreeEffect, -2, 0},
        {"SteleHideEffect", [](EffectManager& m) { return m.SteleHideEffect(kAt, 2); }, &EffectManager::PF_SteleHideEffect, -2, 2},
        {"ItemChangeEffect", [](EffectManager& m) { return m.ItemChangeEffect(kAt); }, &EffectManager::PF_ItemChangeEffect, -2, 0},
        {"BonusItemChangeEffect", [](EffectManager& m) { return m.BonusItemChangeEffect(kAt); }, &EffectManager::PF_BonusItemChangeEffect, -2, 0},
        {"BigBrustEffect", [](EffectManager& m) { return m.BigBrustEffect(kAt); }, &EffectManager::PF_BigBrustEffect, -2, 0},
        {"RainbowBigBrustEffect", [](EffectManager& m) { return m.RainbowBigBrustEffect(kAt); }, &EffectManager::PF_RainbowBigBrustEffect, -2, 0},
        {"ItemSpecialEffect", [](EffectManager& m) { return m.ItemSpecialEffect(kAt); }, &EffectManager::PF_ItemSpecialEffect, 0, 0},
    };
}

// The frame a system shows, as an index of its sheet.
int FrameOf(const ParticleSystem& system, int total)
{
    return static_cast<int>(system.startFrame.min * static_cast<float>(total) + 0.001f);
}

} // namespace

// Every factory call takes its own template from the pool under the field, places it at the
// cell in front of the pieces (or at its own depth), picks the frame or tint, plays, and goes
// back to the pool once its longest system has run out.
TEST_F(EffectFactory, EachCallPlacesItsTemplateAndReturnsIt)
{
    for (const FactoryCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        ParticleManager* effect = c.call(*effects);
        ASSERT_NE(effect, nullptr);
        engine::Object& object = effect->GetObject();
        const engine::Template* prototype = engine::Template::Find((*effects).*c.path);
        ASSERT_NE(prototype, nullptr);
        const auto instances = pool->Instances(prototype);
        EXPECT_NE(std::find(instances.begin(), instances.end(), &object), instances.end());
        EXPECT_TRUE(HandedOut(object));

        const Vec3 p = object.GetTransform().Position();
        EXPECT_NEAR(p.x, kAt.x, 1e-4);
        EXPECT_NEAR(p.y, kAt.y, 1e-4);
        EXPECT_NEAR(p.z, kAt.z + c.z, 1e-4);

        ASSERT_FALSE(effect->m_ListParticle.empty());
        ParticleSystem* first = effect->m_ListParticle[0];
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->IsPlaying());
        if (c.frame >= 0 && effect->m_One_MatSystem) {
            EXPECT_EQ(FrameOf(*first, effect->m_ImageTotalCnt), c.frame);
        }
        if (c.frame < 0) {
            EXPECT_FALSE(first->textureSheet);
            EXPECT_NEAR(first->startColor.b, 1.0f, 1e-4);
        }
        EXPECT_GT(effect->DestroyItem, 0.0f);

        harness.Advance(effect->DestroyItem - 0.05f);
        EXPECT_TRUE(HandedOut(object)) << "returned early";
        harness.Advance(0.1f);
        EXPECT_TRUE(InPool(object)) << "not returned after " << effect->DestroyItem << " s";
    }
}

// A reused instance shows nothing of its previous use: a tinted play leaves no tint and no
// switched-off sheet behind for the next frame play, and a new colour replaces the last.
TEST_F(EffectFactory, ReusedEffectKeepsNoStateOfItsLastUse)
{
    ParticleManager* tinted = effects->BombBigEffect(kAt, {Color{0.1f, 0.9f, 0.2f, 1}});
    ASSERT_NE(tinted, nullptr);
    harness.Advance(tinted->DestroyItem + 0.1f);
    ASSERT_TRUE(InPool(tinted->GetObject()));

    ParticleManager* plain = effects->BombBigEffect(kAt);
    ASSERT_EQ(plain, tinted) << "the free instance is reused";
    ParticleSystem* ring = plain->m_ListParticle[0];
    EXPECT_NEAR(ring->startColor.r, 1.0f, 1e-4);
    EXPECT_NEAR(ring->startColor.g, 0.85f, 1e-4) << "template gold, not the last tint";
    harness.Advance(plain->DestroyItem + 0.1f);

    ParticleManager* red = effects->PieceEffect(kAt, ColorType::RED);
    harness.Advance(red->DestroyItem + 0.1f);
    ParticleManager* orange = effects->PieceEffect(kAt, ColorType::ORANGE);
    ASSERT_EQ(orange, red);
    EXPECT_EQ(FrameOf(*orange->m_ListParticle[0], 6), 5);
    EXPECT_TRUE(orange->m_ListParticle[0]->textureSheet);
}

// Frames stay on the sheet and within the index's bundle whatever index a caller passes.
TEST_F(EffectFactory, FrameChoiceStaysOnTheSheet)
{
    struct Case {
        int total, bundle, index;
        bool random;
        int randomCnt;
        float low, high; // expected frame range of system 0, in frames
        float second;    // frame of system 1 (fixed choice)
    };
    const Case cases[] = {
        {6, 1, 0, false, 0, 0, 0, 0},
        {6, 1, 5, false, 0, 5, 5, 5},
        {6, 1, 9, false, 0, 5, 5, 5},   // past the sheet: its last frame
        {6, 1, -1, false, 0, 0, 0, 0},  // a None colour: the first frame
        {6, 2, 1, false, 0, 2, 2, 3},   // system i shows the i-th frame of the bundle
        {6, 2, 2, false, 0, 4, 4, 5},
        {5, 2, 2, false, 0, 4, 4, 4},   // the last bundle is cut short by the sheet
        {6, 2, 1, true, 2, 2, 4, 2},
        {6, 2, 2, true, 3, 4, 4, 4},    // a range past the sheet collapses to its start
    };
    engine::Object& holder = harness.Create("Holder");
    auto& first = holder.AddComponent<ParticleSystem>();
    auto& second = holder.AddComponent<ParticleSystem>();
    auto& manager = holder.AddComponent<ParticleManager>();
    manager.m_ListParticle = {&first, &second};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.total << "/" << c.bundle << " index " << c.index);
        manager.m_ImageTotalCnt = c.total;
        manager.m_ImageBundleCnt = c.bundle;
        manager.m_ImageRandom = c.random;
        manager.m_ImageRandomCnt = c.randomCnt;
        manager.OneMatSystem(c.index);
        EXPECT_NEAR(first.startFrame.min * c.total, c.low, 1e-4);
        EXPECT_NEAR(first.startFrame.max * c.total, c.high, 1e-4);
        if (!c.random) {
            EXPECT_NEAR(second.startFrame.min * c.total, c.second, 1e-4);
            EXPECT_LT(second.startFrame.max, 1.0f) << "a frame of 1 would wrap to the first";
        }
    }
}

// A colour list shorter than the systems starts again from its first colour.
TEST_F(EffectFactory, ColourListRepeatsFromItsStart)
{
    const Color a{1, 0, 0, 1}, b{0, 0, 1, 1};
    ParticleManager* effect = effects->BombBigEffect(kAt, {a, b});
    ASSERT_NE(effect, nullptr);
    ASSERT_GE(effect->m_ListParticle.size(), 3u);
    const Color expect[] = {a, b, a, b, a};
    for (std::size_t i = 0; i < effect->m_ListParticle.size() && i < 5; ++i) {
        SCOPED_TRACE(i);
        const Color got = effect->m_ListParticle[i]->startColor;
        EXPECT_EQ(got.r, expect[i].r);
        EXPECT_EQ(got.b, expect[i].b);
    }
}

// Effects asked in one frame use separate instances; the default bursts are made up front.
TEST_F(EffectFactory, PoolsInstances)
{
    EXPECT_EQ(pool->Instances(engine::Template::Find(effects->PF_DefaultEffect)).size(),
              static_cast<std::size_t>(EffectManager::kDefaultEffectPool));
    ParticleManager* one = effects->JamEffect(kAt);
    ParticleManager* two = effects->JamEffect(kAt);
    ASSERT_TRUE(one && two);
    EXPECT_NE(one, two);
    std::set<ItemEffect*> bursts;
    for (int i = 0; i < 3; ++i)
        bursts.insert(effects->GetDefaultEffect());
    EXPECT_EQ(bursts.size(), 3u);
}

// The default burst: ring always, powder and flash by bit, at z -1, free after 1.5 s.
TEST_F(EffectFactory, DefaultBurstPlaysRingAndFlaggedLayers)
{
    struct Case {
        std::uint8_t bits;
        bool powder, flash;
    };
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.bits));
        ItemEffect* burst = effects->GetDefaultEffect();
        ASSERT_NE(burst, nullptr);
        ASSERT_TRUE(burst->Ring && burst->Powder && burst->Flash && burst->Shine);
        burst->DefaultBrustEffect(kAt, ColorType::GREEN, c.bits);
        EXPECT_TRUE(burst->Ring->IsPlaying());
        EXPECT_EQ(burst->Powder->IsPlaying(), c.powder);
        EXPECT_EQ(burst->Flash->IsPlaying(), c.flash);
        EXPECT_FALSE(burst->Shine->IsPlaying());
        EXPECT_FLOAT_EQ(burst->Ring->startSize.min, 1.2f);
        EXPECT_FLOAT_EQ(burst->Ring->startColor.g, Tint(ColorType::GREEN).g);
        EXPECT_FLOAT_EQ(burst->GetTransform().Position().z, -1.0f);
        harness.Advance(1.45f);
        EXPECT_TRUE(burst->GetObject().ActiveSelf());
        harness.Advance(0.1f);
        EXPECT_TRUE(InPool(burst->GetObject()));
    }
}

// A template without systems plays nothing but still goes back to the pool.
TEST_F(EffectFactory, EmptyTemplateStillReturns)
{
    auto empty = engine::Template::Parse(R"({"name": "Empty", "components": [{"type": "ParticleManager"}]})", "test/empty");
    ASSERT_TRUE(empty);
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        ParticleManager* effect = pool->GetObject<ParticleManager>(&*empty, field);
        ASSERT_NE(effect, nullptr);
        const std::vector<Color> colours{Color::White()};
        if (variant == 0)
            effect->Play(kAt, 2, -2);
        else if (variant == 1)
            effect->Play(kAt, Color::White(), -2);
        else
            effect->Play(kAt, &colours, -2);
        harness.Step(2);
        EXPECT_TRUE(InPool(effect->GetObject()));
    }
}

// The butterfly twinkle follows its parent from the parent's origin.
TEST_F(EffectFactory, ButterflyFollowsItsParent)
{
    engine::Object& piece = harness.Create("Piece", field);
    piece.GetTransform().SetLocalPosition({1, 1, 0});
    ParticleManager* effect = effects->ButterflyEffect(&piece, ColorType::BLUE);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetObject().Parent(), &piece);
    EXPECT_EQ(effect->GetTransform().LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_FLOAT_EQ(effect->m_ListParticle[0]->startColor.b, Tint(ColorType::BLUE).b);
}
