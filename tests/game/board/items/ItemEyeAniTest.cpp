/*
 * Checks that a jelly bear's eyes use the sprites of its colour and blink within the configured
 * times. SetUp registers an atlas with a body, an open-eye and a closed-eye sprite for six colours
 * before a test generates a bear, so that the sprites can be told apart by name.
 */
#include "tests/game/board/items/ObstacleTestField.h"
#include "tests/support/FrameCapture.h"

#include "game/board/items/ItemEyeAni.h"
#include "game/board/items/JellyBearItem.h"

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace {

// An absent renderer or sprite gives an empty name, so a comparison fails with readable text
// instead of crashing.
std::string Shown(const engine::SpriteRenderer* r)
{
    return r && r->GetSprite() ? r->GetSprite()->name : std::string();
}

class ItemEyeAniTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::vector<std::pair<std::string, std::string>> sprites;
        for (int c = 1; c <= 6; ++c)
            for (const char* suffix : {"", "_eyes_open", "_eyes_closed"})
                sprites.emplace_back("item_bear_0" + std::to_string(c) + suffix, FrameCapture::SolidSvg("#a06040", 8));
        capture.AddAtlas("board", sprites);
    }

    ObstacleTestField f;
    // Must stay below the field, since members are initialised in declaration order and this one
    // uses its harness.
    FrameCapture capture{f.harness};
};

} // namespace

TEST_F(ItemEyeAniTest, TheEyesFollowTheBearsColour)
{
    auto* bear = dynamic_cast<JellyBearItem*>(f.Cell(3, 3)->GenItem(ItemType::JellyBear, ColorType::BLUE, false, false));
    ASSERT_NE(bear, nullptr);
    ItemEyeAni* eye = bear->m_EyeAni;
    ASSERT_NE(eye, nullptr);
    // BLUE corresponds to the sprites numbered 04.
    EXPECT_EQ(Shown(eye->m_open), "item_bear_04_eyes_open");
    EXPECT_EQ(Shown(eye->m_close), "item_bear_04_eyes_closed");
    // Exactly one of the two is shown.
    EXPECT_NE(eye->m_open->GetObject().ActiveSelf(), eye->m_close->GetObject().ActiveSelf());

    // A look beyond the lists falls back to the first entry.
    eye->SetColor(9);
    EXPECT_EQ(Shown(eye->m_open), "item_bear_01_eyes_open");
    EXPECT_EQ(Shown(eye->m_close), "item_bear_01_eyes_closed");
}

TEST_F(ItemEyeAniTest, BlinksWithinItsTimes)
{
    auto* bear = dynamic_cast<JellyBearItem*>(f.Cell(3, 3)->GenItem(ItemType::JellyBear, ColorType::RED, false, false));
    ASSERT_NE(bear, nullptr);
    ItemEyeAni* eye = bear->m_EyeAni;
    ASSERT_NE(eye, nullptr);
    // Count how long each state lasts over a stretch of play.
    const float step = 1.0f / 60.0f;
    bool open = eye->IsOpen();
    float since = 0;
    int changes = 0;
    // Runs 2400 steps of 1/60 s, which is 40 s of play.
    for (int i = 0; i < 60 * 40; ++i) {
        f.harness.Step();
        since += step;
        if (eye->IsOpen() != open) {
            // The first state was entered before the count began; later ones are whole.
            if (changes > 0) {
                // Here open still holds the state that has just ended, so a true value means an
                // open period is followed by a closed one.
                if (open) {
                    // The allowance of two steps, about 0.033 s, covers changes that can be
                    // observed only on whole steps.
                    EXPECT_GE(since, eye->m_closeMinTime - 2 * step);
                    EXPECT_LE(since, eye->m_closeMaxTime + 2 * step);
                } else {
                    EXPECT_GE(since, eye->m_openMinTime - 2 * step);
                    EXPECT_LE(since, eye->m_openMaxTime + 2 * step);
                }
            }
            open = eye->IsOpen();
            since = 0;
            ++changes;
        }
    }
    // Without a minimum number of changes the test would pass even if the eyes never moved.
    EXPECT_GE(changes, 8);
}
