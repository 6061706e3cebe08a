/*
 * Gives the panel kinds one shared way to take a hit, play its effect and sound, and credit a
 * goal. Effects and credit are skipped when their manager is absent.
 */
#include "game/board/panels/PanelFx.h"

#include "game/ability/EffectManager.h"
#include "game/board/Board.h"
#include "game/board/Panel.h"
#include "game/core/SoundManager.h"
#include "game/match/MissionManager.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

EffectManager* PanelFx::Effects() { return EffectManager::Instance(); }

void PanelFx::Sound(const std::string& clip) { SoundManager::Instance().PlayEffect(clip); }

void PanelFx::Credit(Panel& panel, MissionType type, MissionKind kind)
{
    if (MissionManager* missions = MissionManager::Instance())
        missions->MissionApply(&panel.GetObject(), type, kind);
}

engine::Vec3 PanelFx::CellPos(const Panel& panel)
{
    return panel.m_Board ? panel.m_Board->GetBoardPos() : panel.GetTransform().Position();
}

void PanelFx::TakeLayer(Panel& panel, bool refused, const std::function<void(bool, Panel*)>& Complete,
    LayerEffect effect, const std::string& sound, const std::function<void()>& then)
{
    if (refused || panel.Defence <= 0) {
        Complete(false, &panel);
        return;
    }
    panel.Defence -= 1;
    // Picture, effect and reaction all see the lowered count: a hit at Defence 3 shows picture 2
    // and passes 2 to the effect.
    panel.SetSprite(panel.Defence);
    if (EffectManager* fx = Effects(); fx && effect)
        (fx->*effect)(CellPos(panel), panel.Defence);
    if (then)
        then();
    Sound(sound);
    // Last, so the callback sees the finished state and the panel is not used here after it.
    Complete(true, &panel);
}
