/*
 * Keeps a countdown on a board piece and lowers it by one whenever the shared SwitchingApply event
 * fires while the bomb is active. Changes of the count go through m_TimeBombCnt(int), which stores
 * it, redraws the text and chooses between a short pulse and the continuous alarm. Both warnings
 * alter a scale, so the routines that stop them also put the scale back.
 */
#include "game/board/items/TimeBombItem.h"

#include "game/ability/EffectManager.h"
#include "game/board/Board.h"
#include "game/board/items/ObstacleSupport.h"
#include "game/core/Stage.h"
#include "game/match/MatchManager.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweenScale.h"

#include <string>

namespace {

// A stage that names no start count still gives the player a fair number of moves.
constexpr int kFallbackCount = 15;

} // namespace

void TimeBombItem::OnCreate()
{
    Item::OnCreate();
    m_Text = GetObject().GetComponentInChildren<engine::TextMesh>(true);
    if (!m_Text) {
        engine::Object& child = GetObject().GetScene()->CreateObject("count", &GetObject());
        child.GetTransform().SetLocalPosition({0, -0.06f, -0.05f});
        m_Text = &child.AddComponent<engine::TextMesh>();
        m_Text->SetCharacterSize(0.3f);
        m_Text->SetOutline(0.12f, engine::Color::Black());
        m_Text->SetSortingOrder(5);
    }
    m_TweenScale = GetObject().GetComponentInChildren<engine::UITweenScale>(true);
    if (!m_TweenScale) {
        // The alarm scales the sprite's object when there is one, whereas Pulse scales the piece's
        // own transform.
        engine::Object& host = m_SpriteRender ? m_SpriteRender->GetObject() : GetObject();
        m_TweenScale = &host.AddComponent<engine::UITweenScale>();
        m_TweenScale->from = {1, 1, 1};
        m_TweenScale->to = {1.15f, 1.15f, 1};
        m_TweenScale->SetDuration(0.25f);
        m_TweenScale->SetStyle(engine::UITweener::Style::PingPong);
        m_TweenScale->SetIgnoreTimeScale(false);
    }
    m_TweenScale->SetEnabled(false);
}

void TimeBombItem::Init(Board* board, ItemType type, ColorType color)
{
    Item::Init(board, type, color);
    // Has to be set before the count below: a bomb starting at 5 would otherwise pulse as soon as
    // it appears.
    m_Firstset = true;
    const Stage* stage = board ? board->m_stage : nullptr;
    // The board's own stage comes first, then the match's stage data; the fallback count serves
    // when neither exists.
    if (!stage)
        if (MatchManager* mm = MatchMgr(); mm && mm->m_CSD)
            stage = &*mm->m_CSD;
    m_TimeBombCnt(stage ? stage->TimeBomb_FirstCount : kFallbackCount);
}

void TimeBombItem::Copy(Item* item)
{
    auto* other = dynamic_cast<TimeBombItem*>(item);
    if (!other)
        return;
    // A copied count is treated as a first one, so a copy at 3 or less switches the alarm on
    // directly instead of pulsing first.
    m_Firstset = true;
    m_TimeBombCnt(other->m_Value);
}

void TimeBombItem::SetSprite(int index)
{
    Item::SetSprite(index);
    if (m_Text)
        m_Text->SetColor(GetTextColor(m_Color));
}

engine::Color TimeBombItem::GetTextColor(ColorType) { return engine::Color::White(); }

bool TimeBombItem::IsAlarmOn() const { return m_TweenScale && m_TweenScale->IsEnabled(); }

void TimeBombItem::m_TimeBombCnt(int v)
{
    m_Value = v;
    if (m_Text) {
        m_Text->SetColor(GetTextColor(m_Color));
        m_Text->SetText(std::to_string(v));
    }
    // Counting down from 6: 6 is quiet, 5 and 4 pulse once each, and 3 pulses and then leaves the
    // alarm running. At 2 a running alarm is left alone and only the text changes.
    if (v > TimeBombAlarmValue2) {
        if ((v == TimeBombAlarmValue1 || v == TimeBombAlarmValue1 - 1) && !m_Firstset)
            Pulse(nullptr);
        // Covers a count that is set back above 3 while the alarm runs.
        if (IsAlarmOn())
            AlarmOff();
    } else if (!IsAlarmOn()) {
        if (m_Firstset) {
            if (m_TweenScale)
                m_TweenScale->SetEnabled(true);
        } else {
            Pulse([this] {
                // Checked again here because the piece may have been deactivated while the pulse
                // was playing.
                if (m_TweenScale && GetObject().ActiveInHierarchy())
                    m_TweenScale->SetEnabled(true);
            });
        }
    }
    m_Firstset = false;
}

void TimeBombItem::Pulse(std::function<void()> onDone)
{
    // Ending the earlier pulse first brings the scale back to 1, so the new one does not start
    // from a half-grown piece.
    StopSeq();
    ObstacleSupport::Play("timebomb_ticking");
    if (!GetObject().ActiveInHierarchy())
        return;
    // Yoyo sends the second run backwards, so the piece ends at the scale it started from.
    engine::Tween& pulse = engine::Tweens::Scale(GetTransform(), 1.5f, 0.3f).SetLoops(2, engine::LoopType::Yoyo);
    engine::Sequence& seq = engine::Tweens::NewSequence();
    seq.Append(pulse);
    seq.SetTarget(&GetObject());
    if (onDone)
        seq.OnComplete(std::move(onDone));
    m_Seq = seq.Handle();
}

void TimeBombItem::StopSeq()
{
    if (m_Seq && engine::Tweens::IsPlaying(m_Seq)) {
        engine::Tweens::Kill(m_Seq);
        GetTransform().SetLocalScale({1, 1, 1});
    }
    m_Seq = {};
}

void TimeBombItem::AlarmOff()
{
    if (!m_TweenScale)
        return;
    m_TweenScale->SetEnabled(false);
    // A tween stopped midway would leave the sprite at some scale between 1 and 1.15.
    m_TweenScale->GetTransform().SetLocalScale(m_TweenScale->from);
}

void TimeBombItem::SwitchingApply() { m_TimeBombCnt(m_Value - 1); }

void TimeBombItem::Brust(std::function<void()> Complete)
{
    StopSeq();
    ObstacleSupport::WorkThenFrame(*this, [this, Complete = std::move(Complete)] {
        // The effect takes a zero-based colour index, so colour value 1 becomes 0.
        if (EffectManager* effects = EffectManager::Instance())
            effects->TimeBombEffect(ObstacleSupport::CellPos(*this), static_cast<int>(m_Color) - 1);
        ObstacleSupport::Play("timebomb_destroy");
        if (Complete)
            Complete();
    });
}

void TimeBombItem::MissionApply() { ObstacleSupport::Credit(*this, MissionType::OrderS, MissionKind::TimeBomb); }

void TimeBombItem::OnActivate()
{
    Item::OnActivate();
    ++m_Count;
    // Registered with this as owner so that OnDeactivate can remove it; a handler left behind
    // would keep counting down an inactive bomb.
    MatchManager::SwitchingApply.Add([this] { SwitchingApply(); }, this);
}

void TimeBombItem::OnDeactivate()
{
    Item::OnDeactivate();
    --m_Count;
    MatchManager::SwitchingApply.RemoveOwner(this);
    StopSeq();
    AlarmOff();
}
