/*
 * Gives board panels their shared behaviour: table-driven rules, layered looks, hits and small
 * sprite animations. Load copies the kind's table row, OnCreate finds the sprite to draw on, and
 * Init then sets up the panel for one cell. Brust removes layers and reports through its callback.
 * Sprite effects act on the child sprite's transform, so the panel's own position and scale stay
 * untouched.
 */
#include "game/board/Panel.h"
#include "game/board/SpriteChild.h"

#include "game/board/Board.h"
#include "game/board/PanelTable.h"
#include "game/core/Debug.h"
#include "game/match/MatchManager.h"
#include "game/ui/UI_ThreeMatch.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

void Panel::Load(const engine::TemplateFields& fields)
{
    std::string kind = fields.String("kind");
    std::optional<PanelType> type = engine::EnumFromName<PanelType>(kind);
    const PanelInfo* info = type ? PanelTable::Find(*type) : nullptr;
    // With an unknown kind the header's defaults remain, which allow everything.
    if (!info) {
        Util::Debug::LogError("Panel: no table row for kind '" + kind + "'");
        return;
    }
    m_PanelType = info->type;
    List_Sprite = info->sprites;
    CreateScore = info->CreateScore;
    DestoryScore = info->DestoryScore;
    ItemExist = info->ItemExist;
    ItemDrop = info->ItemDrop;
    ItemMatch = info->ItemMatch;
    ItemSwitch = info->ItemSwitch;
    ItemBrust = info->ItemBrust;
    PanelBrust = info->PanelBrust;
    PanelDestroy = info->PanelDestroy;
    ArountBrust = info->ArountBrust;
    TogetherMission = info->TogetherMission;
}

void Panel::OnCreate()
{
    m_SpriteRender = SpriteChild::Find(GetObject());
    // Kinds whose Init changes no look keep this one.
    SetSprite(1);
}

void Panel::OnRelease() { Board::ForgetPanel(this); }

void Panel::Init(Board* board, PanelType type, int def, int val, const std::string&)
{
    // A pooled panel may have been hidden in its last use, so it is shown again first. The base
    // ignores the extra info string.
    SetVisible(true);
    m_Board = board;
    m_PanelType = type;
    Defence = def;
    Value = val;
}

// A kind without a hit of its own loses one layer, so the board never waits on it.
void Panel::Brust(Board*, std::function<void(bool, Panel*)> Complete)
{
    // From Defence 3 a hit leaves 2 and shows entry 1. The hit that reaches 0 keeps the last look,
    // and Defence never drops below 0.
    if (Defence > 0) {
        --Defence;
        if (Defence > 0)
            SetSprite(Defence);
    }
    if (Complete)
        Complete(true, this);
}

// Empty defaults such as this one let a kind override just the effects it has.
void Panel::Create() {}

void Panel::MissionApply() {}

void Panel::SetSprite(int def) { SpriteChild::Show(m_SpriteRender, Atlas, List_Sprite, def - 1); }

void Panel::AddAction() {}

void Panel::PlaySpriteTweenScale(float size)
{
    if (!m_SpriteRender)
        return;
    engine::Transform& t = m_SpriteRender->GetTransform();
    // Starts from scale 1 so that a pulse begun during another doesn't build on a half-grown
    // sprite. The whole run takes 0.3 + 0.2 + 0.3 = 0.8 seconds.
    t.SetLocalScale({1, 1, 1});
    engine::Sequence& seq = engine::Tweens::NewSequence();
    seq.Append(engine::Tweens::Scale(t, engine::Vec3{size, size, 1}, 0.3f).SetEase(engine::Ease::OutBack));
    seq.AppendInterval(0.2f);
    seq.Append(engine::Tweens::Scale(t, engine::Vec3{1, 1, 1}, 0.3f).SetEase(engine::Ease::InBack));
}

void Panel::PlayEffect() {}

void Panel::SetVisible(bool visible) { SpriteChild::SetVisible(m_SpriteRender, GetObject(), visible); }

void Panel::Shake(float power) { StartTask(Co_Shake(power, 5)); }

engine::Task Panel::Co_Shake(float power, int count)
{
    if (!m_SpriteRender)
        co_return;
    engine::Transform& t = m_SpriteRender->GetTransform();
    engine::Vec3 home = t.LocalPosition();
    for (int i = 0; i < count; ++i) {
        // Offsets are taken from home, not from the last position, so the jitter can't drift. A
        // power of 0.2 moves the sprite at most 0.1 along each axis.
        float dx = engine::Random::Range(-power / 2, power / 2);
        float dy = engine::Random::Range(-power / 2, power / 2);
        t.SetLocalPosition({home.x + dx, home.y + dy, home.z});
        co_await engine::WaitFrame{};
    }
    t.SetLocalPosition(home);
}

void Panel::OnTouchDown()
{
    MatchManager* mm = MatchManager::Instance();
    // A press counts only while the match waits for input and a booster is selected; otherwise it
    // is ignored.
    if (!mm || mm->m_StepType != StepType::Wait || mm->m_TouchState != TouchState::CashItemUse)
        return;
    if (UI_ThreeMatch* ui = UI_ThreeMatch::Instance())
        ui->CashItemUse(m_Board);
}
