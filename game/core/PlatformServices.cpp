/*
 * Passes platform requests on to the scene's managers, looking the manager up on each call so that
 * none is held after its scene ends. Without a manager an action does nothing and a question
 * answers false. One replaceable object serves all callers. The notification permission works
 * differently: its answer arrives through a callback into shared storage outside that object, and
 * callers poll for it.
 */
#include "game/core/PlatformServices.h"

#include "game/core/TimeManager.h"
#include "game/services/AdManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/GPGS_Manager.h"

#include "engine/device/NotificationCenter.h"

#include <memory>

namespace {

// Built on first use and returned by reference, so that Set can swap the owner in place.
std::unique_ptr<PlatformServices>& Current()
{
    static std::unique_ptr<PlatformServices> services = std::make_unique<PlatformServices>();
    return services;
}

// The answer to the last permission request, kept where a late answer can still find it.
std::shared_ptr<PlatformServices::Permission>& PermissionAnswer()
{
    // Starts as Allowed, so polling before any request does not report a pending answer.
    static auto answer = std::make_shared<PlatformServices::Permission>(PlatformServices::Permission::Allowed);
    return answer;
}

} // namespace

PlatformServices& PlatformServices::Get()
{
    return *Current();
}

std::unique_ptr<PlatformServices> PlatformServices::Set(std::unique_ptr<PlatformServices> services)
{
    std::unique_ptr<PlatformServices> previous = std::move(Current());
    // Null becomes a fresh default, which keeps the dereference in Get valid. References taken
    // from Get earlier belong to the previous object and last only as long as the caller keeps the
    // returned pointer.
    Current() = services ? std::move(services) : std::make_unique<PlatformServices>();
    return previous;
}

void PlatformServices::SignIn()
{
    if (GPGS_Manager* games = GPGS_Manager::Instance(); games && !games->IsAuthenticated())
        games->LoginGPGS();
}

void PlatformServices::ReportProgress(const std::string& id, float value)
{
    if (GPGS_Manager* games = GPGS_Manager::Instance())
        games->ReportProgress(id, value);
}

void PlatformServices::ReportScore(const std::string& id, long long value)
{
    if (GPGS_Manager* games = GPGS_Manager::Instance())
        games->ReportScore(id, value);
}

void PlatformServices::RequestNotificationPermission()
{
    // Each request gets its own cell, kept alive by the callback. A late answer to an earlier
    // request then writes to the old cell and cannot overwrite the newer one.
    auto answer = std::make_shared<Permission>(Permission::Pending);
    // Stored before asking, so an answer given during the call itself is already visible to
    // NotificationPermission.
    PermissionAnswer() = answer;
    engine::NotificationCenter::Get().RequestPermission(
        [answer](bool granted) { *answer = granted ? Permission::Allowed : Permission::Denied; });
}

PlatformServices::Permission PlatformServices::NotificationPermission() { return *PermissionAnswer(); }

void PlatformServices::TimeInit()
{
    if (TimeManager* clock = TimeManager::Instance())
        clock->Init();
}

bool PlatformServices::IsHotTime()
{
    const TimeManager* clock = TimeManager::Instance();
    return clock && clock->IsHotTime();
}

void PlatformServices::HotTimeReward()
{
    if (TimeManager* clock = TimeManager::Instance())
        clock->HotTimeReward();
}

bool PlatformServices::IsDailyReward()
{
    const TimeManager* clock = TimeManager::Instance();
    return clock && clock->IsDailyReward();
}

bool PlatformServices::IsAdRemove()
{
    const TimeManager* clock = TimeManager::Instance();
    return clock && clock->IsAdRemove();
}

void PlatformServices::SetAdRemove(bool shown)
{
    if (TimeManager* clock = TimeManager::Instance())
        clock->SetAdRemove(shown);
}

bool PlatformServices::IsRateStage(int stage)
{
    const TimeManager* clock = TimeManager::Instance();
    return clock && clock->IsRateStage(stage);
}

void PlatformServices::SetRateStage()
{
    if (TimeManager* clock = TimeManager::Instance())
        clock->SetRateStage();
}

void PlatformServices::AdInit()
{
    if (AdManager* ads = AdManager::Instance())
        ads->Init();
}

bool PlatformServices::IsAskingAdConsent()
{
    const AdManager* ads = AdManager::Instance();
    // With no advertisement manager this is false, so a caller waiting for the consent answer is
    // not held up.
    return ads && ads->IsAskingConsent();
}

void PlatformServices::Banner_Top_Hide()
{
    if (AdManager* ads = AdManager::Instance())
        ads->Banner_Top_Hide();
}

void PlatformServices::Log_Retention()
{
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->Log_Retention();
}

void PlatformServices::Log_Daily_First_Open()
{
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->Log_Daily_First_Open();
}

void PlatformServices::LogScreen(const std::string& screen, int stage)
{
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->LogScreen(screen, stage);
}
