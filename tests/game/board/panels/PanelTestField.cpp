/*
 * Sets up the field the panel tests share and wraps what they do most: add a panel, hit it and
 * read its sprite. HitPanel plays the board's part in one call, without waiting for the clock.
 */
#include "tests/game/board/panels/PanelTestField.h"

#include "game/board/PanelTable.h"

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

// Counts exact pairs, so a credit with the right kind but another type is left out.
int PanelMissionLog::Count(MissionType type, MissionKind kind) const
{
    return static_cast<int>(std::count(credits.begin(), credits.end(), std::make_pair(type, kind)));
}

PanelTestField::PanelTestField()
{
    std::vector<std::pair<std::string, std::string>> sprites;
    // Plain grey squares under the real names are enough, as tests compare sprite names and not
    // pixels.
    for (const PanelInfo& info : PanelTable::All())
        for (const std::string& name : info.sprites)
            sprites.emplace_back(name, FrameCapture::SolidSvg("#808080", 8));
    for (const char* extra : {"panel_jewel", "panel_creator_handle", "panel_conveyor_arrow",
             "panel_conveyor_arrow_corner", "panel_conveyor_wheel"})
        sprites.emplace_back(extra, FrameCapture::SolidSvg("#808080", 8));
    capture.AddAtlas("board", sprites);
    missions = &f.harness.Create("Missions").AddComponent<PanelMissionLog>();
    // Comes last, after the atlas and the mission log.
    f.Build(BoardTestField::FloorStage());
}

PanelTestField::Hit PanelTestField::HitPanel(Board* cell, Panel* panel, Board* arroundRoot)
{
    Hit out;
    panel->Brust(arroundRoot, [&](bool hit, Panel* p) {
        ++out.reports;
        out.hit = hit;
        EXPECT_EQ(p, panel);
    });
    // A refused hit ends here: no credit and no removal.
    if (out.hit) {
        bool destroy = panel->Defence == 0;
        if (destroy)
            panel->SetVisible(false);
        panel->MissionApply();
        if (destroy) {
            cell->PanelDestroy(panel);
            // Looked up in the cell's list, so it tells what really happened, not what was asked
            // for.
            out.removed = std::find(cell->m_listPanel.begin(), cell->m_listPanel.end(), panel) == cell->m_listPanel.end();
        }
    }
    return out;
}

Panel* PanelTestField::Add(int cell, PanelType type, int def, int val)
{
    Board* b = f.Cell(cell);
    b->GenPanel(type, def, val, "");
    return b->m_listPanel.empty() ? nullptr : b->m_listPanel.back();
}

// Empty when there is no panel, renderer or sprite.
std::string PanelTestField::Shown(const Panel* panel)
{
    const engine::SpriteRenderer* r = panel ? panel->m_SpriteRender : nullptr;
    return r && r->GetSprite() ? r->GetSprite()->name : std::string();
}
