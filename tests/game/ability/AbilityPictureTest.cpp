/*
 * Plays ability combinations on a rendered 9 by 9 field and saves frames at chosen moments for a
 * person to look at. The fixture loads the atlases through the capture's renderer, adds the effect
 * and ability managers, and fills the board. A test then places two pieces, starts their
 * combination directly and advances the clock between pictures. Little is asserted, so a pass says
 * almost nothing about how the frames look.
 */
#include "tests/game/board/BoardTestField.h"
#include "tests/support/FrameCapture.h"

#include "game/ability/AbilityManager.h"
#include "game/ability/EffectManager.h"
#include "game/ability/EffectTemplateTypes.h"

#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

using T = ItemType;

const fs::path kArt = (fs::path(THREEMATCH_TEST_DATA) / ".." / ".." / "assets" / "atlases").lexically_normal();

// The real abilities and effects on a drawn field, for looking at them mid-play.
class AbilityPicture : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterEffectTemplateTypes();
        capture = std::make_unique<FrameCapture>(f.harness);
        capture->Renderer().SetClearColor({0.16f, 0.12f, 0.22f, 1});
        for (const char* atlas : {"board", "effect"})
            engine::Atlas::Register(
                engine::Atlas::LoadFolder(capture->Renderer().Handle(), atlas, (kArt / atlas).string(), 1.5f));
        f.harness.AddCamera("camera", 0, 3.6f, {2.88f, -2.88f, -10});
        effects = &f.harness.Create("Effects").AddComponent<EffectManager>();
        ability = &f.harness.Create("Ability").AddComponent<AbilityManager>();
        f.Build(BoardTestField::FloorStage());
        // Colour moves one step along a row and two down a column, so direct neighbours always
        // differ. Row 0 starts 1, 2, 3 and row 1 starts 3, 4, 5.
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                f.Cell(x, y)->GenItem(T::Normal, static_cast<ColorType>(1 + (x + 2 * y) % 5), false, false);
        f.harness.Advance(0.2f);
    }
    void TearDown() override
    {
        // The capture goes first, while the harness it was built on still exists. Atlases are
        // registered by name outside the fixture, so they are removed by hand.
        capture.reset();
        engine::Atlas::Unregister("board");
        engine::Atlas::Unregister("effect");
    }

    void Pair(int ax, int ay, T a, ColorType ca, int bx, int by, T b, ColorType cb)
    {
        Item* pa = f.Cell(ax, ay)->GenItem(a, ca, false, false);
        Item* pb = f.Cell(bx, by)->GenItem(b, cb, false, false);
        f.harness.Advance(0.2f);
        Item::Swap_A = pa;
        Item::Swap_B = pb;
        // Only one side may know the combination. A line refuses a bomb, for instance, so the
        // bomb's cell runs it with the line's type.
        if (pa->CheckCombine(b))
            pa->m_Board->CombineBrust(b);
        else
            pb->m_Board->CombineBrust(a);
    }

    BoardTestField f;
    std::unique_ptr<FrameCapture> capture;
    EffectManager* effects = nullptr;
    AbilityManager* ability = nullptr;
};

} // namespace

TEST_F(AbilityPicture, BombAndLineMidBlast)
{
    Pair(4, 3, T::Line_X, ColorType::RED, 4, 4, T::Bomb, ColorType::BLUE);
    // The pictures fall 0.3, 0.55 and 3.55 seconds after the combination starts.
    f.harness.Advance(0.3f);
    capture->Save("ability_bomb_line_lift.png");
    f.harness.Advance(0.25f);
    capture->Save("ability_bomb_line_shots.png");
    f.harness.Advance(3.0f);
    EXPECT_EQ(f.match->SpecialEffect, 0);
    capture->Save("ability_bomb_line_after.png");
}

TEST_F(AbilityPicture, RainbowColourClear)
{
    Pair(4, 3, T::Rainbow, ColorType::None, 4, 4, T::Normal, ColorType::GREEN);
    f.harness.Advance(0.9f);
    capture->Save("ability_rainbow_lightning.png");
    f.harness.Advance(3.0f);
    capture->Save("ability_rainbow_after.png");
}
