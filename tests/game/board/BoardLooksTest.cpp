/*
 * Checks by sprite name which picture pieces and panels show, so no pixels are compared. The
 * fixture registers a "board" atlas of flat grey squares that carry the sprite names the tests
 * expect, then builds a plain floor stage on top of it. Each test puts its own panel or piece into
 * a cell, changes it through its public calls and reads the result back from its sprite renderer.
 */
#include "tests/game/board/BoardTestField.h"

#include "game/board/Panel.h"
#include "game/board/panels/CrackerPanel.h"

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include "tests/support/FrameCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Which picture a piece or panel shows, by name ("" for none).
std::string Shown(const engine::SpriteRenderer* r)
{
    // A missing renderer and a renderer without a sprite both give "", so a failed lookup shows up
    // as a name mismatch and not as a crash.
    return r && r->GetSprite() ? r->GetSprite()->name : std::string();
}

class BoardLooks : public testing::Test {
protected:
    void SetUp() override
    {
        std::vector<std::pair<std::string, std::string>> sprites;
        auto add = [&](const std::string& name) { sprites.emplace_back(name, FrameCapture::SolidSvg("#808080", 8)); };
        for (int i = 1; i <= 6; ++i) {
            add("item_0" + std::to_string(i));
            add("panel_cracker_0" + std::to_string(i));
        }
        for (int i = 1; i <= 5; ++i)
            add("panel_bread_0" + std::to_string(i));
        add("item_rainbow");
        add("panel_floor_01");
        add("panel_floor_02");
        capture.AddAtlas("board", sprites);
        f.Build(BoardTestField::FloorStage());
    }

    // The capture is built from f.harness, so f has to stay declared first; it is then also
    // destroyed last.
    BoardTestField f;
    FrameCapture capture{f.harness};
};

} // namespace

TEST_F(BoardLooks, LayeredPanelsShowTheirLayersAndKeepTheLookOnBadCounts)
{
    Board* b = f.Cell(2, 2);
    b->GenPanel(PanelType::Bread_Block, 3, 0, "");
    Panel* bread = b->GetPanel(PanelType::Bread_Block);
    ASSERT_NE(bread, nullptr);
    EXPECT_EQ(Shown(bread->m_SpriteRender), "panel_bread_03");
    // Bread has pictures for 1 to 5 layers. 0 and -1 lie below that range and 6 just above it, and
    // each must leave the picture of the 3 layers in place.
    for (int bad : {0, -1, 6}) {
        bread->SetSprite(bad);
        EXPECT_EQ(Shown(bread->m_SpriteRender), "panel_bread_03") << bad;
    }
    bread->SetSprite(5);
    EXPECT_EQ(Shown(bread->m_SpriteRender), "panel_bread_05");

    // Floors make a checkerboard.
    EXPECT_EQ(Shown(f.Cell(0, 0)->m_defaultPanel->m_SpriteRender), "panel_floor_01");
    EXPECT_EQ(Shown(f.Cell(1, 0)->m_defaultPanel->m_SpriteRender), "panel_floor_02");
    EXPECT_EQ(Shown(f.Cell(1, 1)->m_defaultPanel->m_SpriteRender), "panel_floor_01");

    // A cracker of any colour takes one of the stage's.
    f.match->m_AppearColor = {ColorType::GREEN};
    // A cracker's colour travels in the layer argument. With GREEN as the stage's only colour, the
    // random pick has one possible result, picture 03.
    b->GenPanel(PanelType::Cracker, static_cast<int>(ColorType::Rnd), 0, "");
    auto* cracker = b->GetPanel<CrackerPanel>();
    ASSERT_NE(cracker, nullptr);
    EXPECT_EQ(cracker->m_Color, ColorType::GREEN);
    EXPECT_EQ(Shown(cracker->m_SpriteRender), "panel_cracker_03");
}

TEST_F(BoardLooks, PiecesShowTheirColourAndHideWithoutLeavingTheCell)
{
    Board* b = f.Cell(4, 4);
    Item* item = b->GenItem(ItemType::Normal, ColorType::BLUE, false, false);
    EXPECT_EQ(Shown(item->m_SpriteRender), "item_04");
    item->SetSprite(99);
    item->SetSprite(-1);
    EXPECT_EQ(Shown(item->m_SpriteRender), "item_04");
    // Colour and picture can differ: None is stored as the colour while the blue picture stays.
    item->SetColor(ColorType::None);
    EXPECT_EQ(Shown(item->m_SpriteRender), "item_04");
    EXPECT_EQ(item->m_Color, ColorType::None);
    // A colourless kind keeps its template look.
    Item* rainbow = f.Cell(5, 4)->GenItem(ItemType::Rainbow, ColorType::None, false, false);
    EXPECT_EQ(Shown(rainbow->m_SpriteRender), "item_rainbow");

    item->SetVisible(false);
    // Hiding switches off the sprite's own object only. The piece's object stays active, so the
    // cell still holds a live piece.
    EXPECT_FALSE(item->m_SpriteRender->GetObject().ActiveSelf());
    EXPECT_TRUE(item->GetObject().ActiveInHierarchy());
    // A new life shows it again.
    b->ItemDestroy();
    b->GenItem(ItemType::Normal, ColorType::RED, false, false);
    EXPECT_TRUE(b->m_item->m_SpriteRender->GetObject().ActiveInHierarchy());
    EXPECT_EQ(Shown(b->m_item->m_SpriteRender), "item_01");

    item->m_SpriteRender->GetTransform().SetLocalScale({2, 2, 1});
    item->m_SpriteRender->GetTransform().SetLocalEuler({0, 0, 30});
    item->ResetSprite();
    EXPECT_FLOAT_EQ(item->m_SpriteRender->GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(item->m_SpriteRender->GetTransform().LocalEuler().z, 0);
}

TEST_F(BoardLooks, PanelPulseAndShakeComeBackToRest)
{
    Board* b = f.Cell(3, 3);
    b->GenPanel(PanelType::Bread_Block, 2, 0, "");
    Panel* panel = b->GetPanel(PanelType::Bread_Block);
    engine::Transform& sprite = panel->m_SpriteRender->GetTransform();

    panel->PlaySpriteTweenScale(1.5f);
    // The pulse is at its peak of 1.5 after 0.4 seconds and back at 1 by 0.9.
    f.harness.Advance(0.4f);
    EXPECT_NEAR(sprite.LocalScale().x, 1.5f, 0.02f);
    f.harness.Advance(0.5f);
    EXPECT_FLOAT_EQ(sprite.LocalScale().x, 1.0f);

    // The rest position is read before the shake starts, because the shake moves this same local
    // position. Each axis may stray by at most 0.1, plus a little for float rounding.
    engine::Vec3 home = sprite.LocalPosition();
    panel->Shake(0.2f);
    f.harness.Step(1);
    engine::Vec3 moved = sprite.LocalPosition();
    EXPECT_LE(std::abs(moved.x - home.x), 0.1f + 1e-6f);
    EXPECT_LE(std::abs(moved.y - home.y), 0.1f + 1e-6f);
    f.harness.Step(6);
    EXPECT_FLOAT_EQ(sprite.LocalPosition().x, home.x);
    EXPECT_FLOAT_EQ(sprite.LocalPosition().y, home.y);
}
