#include "game/services/FirebaseManager.h"

// The analytics stand-in records nothing yet; every event is fire-and-forget.

FirebaseManager* FirebaseManager::Instance() { return s_Instance; }

void FirebaseManager::OnCreate()
{
    if (!s_Instance)
        s_Instance = this;
}

void FirebaseManager::OnRelease()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

void FirebaseManager::LogEvent_Play(int, int) {}
void FirebaseManager::LogEvent_Clear(int, int, int) {}
void FirebaseManager::LogEvent_Fail(int, int, int) {}
void FirebaseManager::LogEvent_Continue(int, int) {}
void FirebaseManager::LogEvent_Score(int, std::int64_t) {}
void FirebaseManager::LogEvent_Star(int, int) {}
void FirebaseManager::LogEvent_PlayTime(int, int) {}
void FirebaseManager::LogEvent_CashItem_H(int, int) {}
void FirebaseManager::LogEvent_CashItem_B(int, int) {}
void FirebaseManager::LogEvent_CashItem_L(int, int) {}
void FirebaseManager::Log_Retention_Play() {}
