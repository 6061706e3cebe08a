#include "game/match/MissionManager.h"

#include "game/ui/UI_ThreeMatch.h"

MissionManager* MissionManager::Instance() { return s_Instance; }

void MissionManager::OnCreate()
{
    if (!s_Instance)
        s_Instance = this;
}

void MissionManager::OnRelease()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

void MissionManager::MissionApply(engine::Object*, MissionType, MissionKind) {}

void MissionManager::MissionSetting(Stage& stage)
{
    m_FailType = FailType::None;
    IsTimeBombOver = false;
    m_stage = &stage;
    MoveLimitInit();
}

void MissionManager::MoveLimitInit()
{
    if (UI_ThreeMatch* ui = UI_ThreeMatch::Instance(); ui && m_stage)
        ui->MoveLimitSetting(m_stage->limit_Move);
}

void MissionManager::MoveLimitApply()
{
    if (!m_stage || m_stage->limit_Move <= 0)
        return;
    m_stage->limit_Move -= 1;
    UI_ThreeMatch* ui = UI_ThreeMatch::Instance();
    if (!ui)
        return;
    ui->MoveLimitSetting(m_stage->limit_Move);
    if (m_stage->limit_Move == 5)
        ui->MoveWarning();
}

void MissionManager::MissionInterval()
{
    // The food spawn counters come with the food missions.
}
