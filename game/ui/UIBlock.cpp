/*
 * Works out the world heights of the used rows' outer edges, carries them from the match camera to
 * the interface camera through screen space, and sets one sprite against each edge. This happens
 * on each activation, so the field and its empty-row counts must be set by then; if the match,
 * field or a camera is absent, the sprites stay where they are.
 */
#include "game/ui/UIBlock.h"

#include "game/core/GameManager.h"
#include "game/match/MatchManager.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIWidget.h"

void UIBlock::Load(const engine::TemplateFields& fields)
{
    Top_spr = fields.ComponentAt<engine::UIWidget>("Top_spr");
    Bottom_spr = fields.ComponentAt<engine::UIWidget>("Bottom_spr");
}

void UIBlock::OnActivate()
{
    MatchManager* match = MatchManager::Instance();
    GameManager* game = GameManager::Instance();
    if (!match || !match->m_gameField || !game || !game->m_matchCamera || !game->m_uICamera)
        return;
    const float fieldY = match->m_gameField->GetTransform().Position().y;
    // Rows are 0.72 high and the field's origin lies half a row below the top edge. With fieldY 0
    // and one empty top row, top is 0.36 - 0.72 = -0.36.
    const float top = fieldY + 0.36f - 0.72f * static_cast<float>(match->TopEmptyCnt);
    // 6.48 is nine rows, so with two empty bottom rows the edge rises from -6.12 to -4.68.
    const float bottom = fieldY + 0.36f - 6.48f + 0.72f * static_cast<float>(match->BottomEmptyCnt);
    auto toInterface = [game](float y) {
        return game->m_uICamera->ScreenToWorld(game->m_matchCamera->WorldToScreen({0, y, 0})).y;
    };
    auto place = [](engine::UIWidget* sprite, float edge, float side) {
        if (!sprite)
            return;
        engine::Transform& t = sprite->GetTransform();
        t.SetPosition({t.Position().x, edge, 0});
        // Half the sprite's height in world units.
        const float half = t.TransformPoint({0, sprite->Height() / 2, 0}).y - t.Position().y;
        // Side 1 lifts the sprite by half its height so its lower edge meets the line; -1 drops it
        // so its upper edge does.
        t.SetPosition({t.Position().x, edge + side * half, 0});
    };
    place(Top_spr, toInterface(top), 1);
    place(Bottom_spr, toInterface(bottom), -1);
}
