#include "game/match/MissionManager.h"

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
