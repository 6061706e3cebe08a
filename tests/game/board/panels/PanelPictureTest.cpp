/*
 * Builds one stage with a conveyor belt, three creators and a jewel tree, starts them all moving
 * and saves a picture of them with the real art. The stage has to be complete before Build, and
 * the atlases and the mission manager are in place before that. The checks around the capture make
 * sure the picture shows what it should: two jewels hung, handles with sprites, and a belt still
 * on its way.
 */
#include "tests/game/board/BoardTestField.h"

#include "game/board/Item.h"
#include "game/board/panels/ConveyerBeltPanel.h"
#include "game/board/panels/CreatorPanel.h"
#include "game/board/panels/JewelTreePanel.h"
#include "game/core/ConveyerBeltInfo.h"
#include "game/core/MissionInfo.h"
#include "game/match/MissionManager.h"

#include "engine/core/Object.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

#include "tests/support/FrameCapture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Goes two folders up from the test data to reach the assets. The path is tidied as text only,
// without looking at the disk.
fs::path Art(const char* atlas)
{
    return (fs::path(THREEMATCH_TEST_DATA) / ".." / ".." / "assets" / "atlases" / atlas).lexically_normal();
}

} // namespace

// A belt in mid-move with its arrows and open ends, creators with their handles and a jewel tree
// with two jewels hung, drawn with the real art.
TEST(PanelPicture, BeltsCreatorsAndAJewelTreeInPlay)
{
    BoardTestField f;
    FrameCapture capture(f.harness);
    capture.Renderer().SetClearColor({0.16f, 0.12f, 0.22f, 1});
    // Atlases are registered by name outside the test's own objects, hence the two Unregister
    // calls at the end.
    for (const char* atlas : {"board", "effect"})
        engine::Atlas::Register(engine::Atlas::LoadFolder(capture.Renderer().Handle(), atlas, Art(atlas).string(), 1.5f));
    engine::Camera* camera = &f.harness.AddCamera("camera", 0, 3.6f, {2.88f, -2.88f, -10});
    (void)camera;
    auto& missions = f.harness.Create("Missions").AddComponent<MissionManager>();
    MissionInfo open;
    open.kind = MissionKind::Bread;
    // Three still to do keeps the goal open, without which the tree would refuse its jewels.
    open.count = 3;
    missions.List_MsInfo_PC = {open};

    Stage stage = BoardTestField::FloorStage();
    auto belt = [&](int cell, ConveyerBeltType type, ConveyerBeltDir in, ConveyerBeltDir out) {
        ConveyerBeltInfo info;
        info.Type = type;
        info.Dir_In = in;
        info.Dir_Out = out;
        // All five pieces name cell 63, where this belt starts.
        info.WaropIndex = 63;
        stage.panels[static_cast<std::size_t>(cell)].listinfo.push_back({PanelType::ConveyerBelt, 1, 0, info.ToText()});
    };
    using D = ConveyerBeltDir;
    using T = ConveyerBeltType;
    // Along row 7 from the left, then down into row 8 and out at the right.
    belt(63, T::Start, D::Left, D::Right);
    belt(64, T::Mid, D::Left, D::Right);
    // Enters from the left and leaves downwards into 74, the cell below (65 + 9), which therefore
    // takes its input from the top.
    belt(65, T::Mid, D::Left, D::Bottom);
    belt(74, T::Mid, D::Top, D::Right);
    belt(75, T::End, D::Left, D::Right);
    auto put = [&](int cell, PanelType type, int def) {
        stage.panels[static_cast<std::size_t>(cell)].listinfo.push_back({type, def, 0, std::nullopt});
    };
    put(1, PanelType::Creator_Sprial, 1);
    put(3, PanelType::Creator_Key, 1);
    put(5, PanelType::Creator_Food_TimeBomb, 1);
    put(20, PanelType::JewelTree_A, 1);
    put(21, PanelType::JewelTree_B, 1);
    put(29, PanelType::JewelTree_C, 1);
    put(30, PanelType::JewelTree_D, 1);
    f.Build(stage);
    // Runs after Build, once the belt panels exist.
    f.match->ConveyerBeltAddSetting();
    const ColorType colours[] = {ColorType::RED, ColorType::YELLOW, ColorType::GREEN, ColorType::BLUE, ColorType::PURPLE};
    int i = 0;
    // The first five cells are the belt itself, so every belt panel has a piece to carry.
    for (int cell : {63, 64, 65, 74, 75, 40, 41, 42, 50, 51})
        f.Cell(cell)->GenItem(ItemType::Normal, colours[i++ % 5], false, false);
    f.harness.Advance(0.2f);

    auto* tree = dynamic_cast<JewelTreePanel*>(f.Cell(20)->GetPanel(PanelType::JewelTree_A));
    ASSERT_NE(tree, nullptr);
    for (int hit = 0; hit < 2; ++hit) {
        tree->Brust(nullptr, [](bool, Panel*) {});
        // Lets the jewel finish; a second hit while one is being hung would be refused.
        f.harness.Advance(0.4f);
    }
    EXPECT_EQ(tree->JewelCnt, 2);
    int shown = 0;
    for (engine::SpriteRenderer* slot : tree->m_ListJewel)
        shown += slot->GetObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 2);

    for (int cell : {1, 3, 5}) {
        auto* creator = dynamic_cast<CreatorPanel*>(f.Cell(cell)->m_listPanel.back());
        ASSERT_NE(creator, nullptr);
        ASSERT_NE(creator->sr_handle, nullptr);
        EXPECT_NE(creator->sr_handle->GetSprite(), nullptr);
        creator->AddAction();
    }
    int running = 0;
    // Every belt panel is prepared before the first one moves, so this stays a loop of its own.
    for (ConveyerBeltPanel* p : Board::ListConveyerBeltPanel)
        p->ConveyerBeltInItSetting();
    for (ConveyerBeltPanel* p : Board::ListConveyerBeltPanel) {
        // Counted before the move starts, so a callback that came at once would still balance. It
        // holds a reference to running, which lives until the test ends.
        ++running;
        p->ConveyerBeltMove([&running] { --running; });
    }
    // Stops the clock partway; running above 0 proves that the belt has not arrived when the
    // picture is drawn.
    f.harness.Advance(0.3f);
    EXPECT_GT(running, 0);
    for (ConveyerBeltPanel* p : Board::ListConveyerBeltPanel) {
        ASSERT_NE(p->m_moveAnimator, nullptr);
        EXPECT_NE(p->m_moveAnimator->GetComponentInChildren<engine::SpriteRenderer>()->GetSprite(), nullptr);
    }
    capture.Draw();
    capture.Save("panels_in_play.png");
    // The remaining time lets every move report, bringing running back to 0.
    f.harness.Advance(0.8f);
    EXPECT_EQ(running, 0);
    engine::Atlas::Unregister("board");
    engine::Atlas::Unregister("effect");
}
