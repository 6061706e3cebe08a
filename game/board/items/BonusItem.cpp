/*
 * Gives bonus pieces a score that rises through a counter on the match manager, and turns their
 * sprite once when they are set up.
 */
#include "game/board/items/BonusItem.h"

#include "game/match/MatchManager.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

void BonusItem::Load(const engine::TemplateFields& fields)
{
    Item::Load(fields);
    m_SpriteRotate = fields.Bool("m_SpriteRotate", m_SpriteRotate);
}

int BonusItem::GetDestoryScore(bool)
{
    // Successive bonus pieces of a stage score 1, 2, 3 ... times their score.
    MatchManager* mm = MatchMgr();
    if (!mm)
        return DestoryScore;
    // Each call moves the counter on, so ask once per burst: with a score of 100 and the counter
    // at 1, two calls return 100 and then 200.
    return DestoryScore * mm->BonusComboCnt++;
}

void BonusItem::Init(Board* board, ItemType type, ColorType color)
{
    Item::Init(board, type, color);
    if (!m_SpriteRotate || !m_SpriteRender || &m_SpriteRender->GetObject() == &GetObject())
        return;
    engine::Transform& t = m_SpriteRender->GetTransform();
    // Starting from zero, a full turn either way ends upright.
    t.SetLocalEuler({0, 0, 0});
    float turn = engine::Random::Chance() ? 360.0f : -360.0f;
    engine::Tweens::Rotate(t, {0, 0, turn}, 0.4f, engine::RotateMode::FastBeyond360).SetEase(engine::Ease::OutCubic);
}
