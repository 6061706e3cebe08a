/*
 * Runs the services' start-up as one task, in which the clock, the advertisements and the
 * analytics wait until the notification question is answered either way.
 */
#include "game/services/ServiceStartup.h"

#include "game/core/TimeManager.h"
#include "game/services/AdManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/GPGS_Manager.h"

#include "engine/device/AppInfo.h"
#include "engine/device/NotificationCenter.h"

#include <memory>

void ServiceStartup::OnBegin() { StartTask(Co_Start()); }

engine::Task ServiceStartup::Co_Start()
{
    if (GPGS_Manager* games = GPGS_Manager::Instance(); games && engine::AppInfo::IsNetworkReachable() && !games->IsAuthenticated())
        games->LoginGPGS();
    // Shared by the task and the callback, so an answer that arrives after the task has ended
    // still writes to live memory.
    auto answered = std::make_shared<bool>(false);
    engine::NotificationCenter::Get().RequestPermission([answered](bool) { *answered = true; });
    while (!*answered)
        co_await engine::WaitFrame{};
    if (TimeManager* clock = TimeManager::Instance())
        clock->Init();
    if (AdManager* ads = AdManager::Instance())
        ads->Init();
    if (FirebaseManager* analytics = FirebaseManager::Instance()) {
        analytics->Log_Retention();
        analytics->Log_Daily_First_Open();
    }
}
