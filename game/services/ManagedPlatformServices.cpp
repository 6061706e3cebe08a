/*
 * Forwards each request to a manager instance that is looked up afresh on every call, so nothing
 * here caches a manager pointer. When the manager does not exist, a command does nothing and a
 * yes-or-no question is answered false. Only the notification permission keeps state in this
 * object: the first request marks it pending, and the notification centre's callback later
 * replaces that with the player's answer.
 */
#include "game/services/ManagedPlatformServices.h"

#include "game/core/TimeManager.h"
#include "game/services/AdManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/GPGS_Manager.h"

#include "engine/device/NotificationCenter.h"

void ManagedPlatformServices::SignIn()
{
    if (GPGS_Manager* games = GPGS_Manager::Instance())
        games->LoginGPGS();
}

void ManagedPlatformServices::ReportProgress(const std::string& id, float value)
{
    if (GPGS_Manager* games = GPGS_Manager::Instance())
        games->ReportProgress(id, value);
}

void ManagedPlatformServices::ReportScore(const std::string& id, long long value)
{
    if (GPGS_Manager* games = GPGS_Manager::Instance())
        games->ReportScore(id, value);
}

void ManagedPlatformServices::RequestNotificationPermission()
{
    // At most one request per object: a repeated call leaves the stored answer, a denial included,
    // as it is.
    if (m_asked)
        return;
    m_asked = true;
    // Set before the request goes out, so that a callback running inside RequestPermission is not
    // overwritten with Pending afterwards.
    m_permission = Permission::Pending;
    // The callback writes through this, so the object has to live until the answer arrives.
    engine::NotificationCenter::Get().RequestPermission(
        [this](bool granted) { m_permission = granted ? Permission::Allowed : Permission::Denied; });
}

PlatformServices::Permission ManagedPlatformServices::NotificationPermission()
{
    // Before the first request the device's present state is reported, which is never Pending.
    // After it the stored value is returned, so a caller can poll until it leaves Pending.
    if (!m_asked)
        return engine::NotificationCenter::Get().HasPermission() ? Permission::Allowed : Permission::Denied;
    return m_permission;
}

void ManagedPlatformServices::TimeInit()
{
    if (TimeManager* clock = TimeManager::Instance())
        clock->Init();
}

bool ManagedPlatformServices::IsHotTime()
{
    TimeManager* clock = TimeManager::Instance();
    // The null test comes first and short-circuits, so a missing clock reads as no hot time.
    return clock && clock->IsHotTime();
}

void ManagedPlatformServices::HotTimeReward()
{
    if (TimeManager* clock = TimeManager::Instance())
        clock->HotTimeReward();
}

bool ManagedPlatformServices::IsDailyReward()
{
    TimeManager* clock = TimeManager::Instance();
    return clock && clock->IsDailyReward();
}

bool ManagedPlatformServices::IsAdRemove()
{
    TimeManager* clock = TimeManager::Instance();
    return clock && clock->IsAdRemove();
}

void ManagedPlatformServices::SetAdRemove(bool shown)
{
    if (TimeManager* clock = TimeManager::Instance())
        clock->SetAdRemove(shown);
}

bool ManagedPlatformServices::IsRateStage(int stage)
{
    TimeManager* clock = TimeManager::Instance();
    return clock && clock->IsRateStage(stage);
}

void ManagedPlatformServices::SetRateStage()
{
    if (TimeManager* clock = TimeManager::Instance())
        clock->SetRateStage();
}

void ManagedPlatformServices::AdInit()
{
    if (AdManager* ads = AdManager::Instance())
        ads->Init();
}

void ManagedPlatformServices::Banner_Top_Hide()
{
    if (AdManager* ads = AdManager::Instance())
        ads->Banner_Top_Hide();
}

void ManagedPlatformServices::Log_Retention()
{
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->Log_Retention();
}

void ManagedPlatformServices::Log_Daily_First_Open()
{
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->Log_Daily_First_Open();
}

void ManagedPlatformServices::LogScreen(const std::string& screen, int stage)
{
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->LogScreen(screen, stage);
}
