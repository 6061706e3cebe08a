#include "game/core/PlatformServices.h"

#include "game/core/Debug.h"

namespace {

std::unique_ptr<PlatformServices>& Current()
{
    static std::unique_ptr<PlatformServices> services = std::make_unique<PlatformServices>();
    return services;
}

// Said once per run, so a player's log shows which services are not there yet.
void Absent(const char* service)
{
    static bool said[4] = {};
    const std::string name = service;
    const int slot = name == "games service" ? 0 : name == "clock" ? 1 : name == "advertisements" ? 2 : 3;
    if (said[slot])
        return;
    said[slot] = true;
    Util::Debug::Log("no " + name + " in this build; its calls do nothing");
}

} // namespace

PlatformServices& PlatformServices::Get()
{
    return *Current();
}

std::unique_ptr<PlatformServices> PlatformServices::Set(std::unique_ptr<PlatformServices> services)
{
    std::unique_ptr<PlatformServices> previous = std::move(Current());
    Current() = services ? std::move(services) : std::make_unique<PlatformServices>();
    return previous;
}

void PlatformServices::SignIn() { Absent("games service"); }
void PlatformServices::ReportProgress(const std::string&, float) { Absent("games service"); }
void PlatformServices::ReportScore(const std::string&, long long) { Absent("games service"); }

// A desktop asks nobody before showing a notification.
void PlatformServices::RequestNotificationPermission() {}
PlatformServices::Permission PlatformServices::NotificationPermission() { return Permission::Allowed; }

void PlatformServices::TimeInit() { Absent("clock"); }
bool PlatformServices::IsHotTime() { return false; }
void PlatformServices::HotTimeReward() {}
bool PlatformServices::IsDailyReward() { return false; }
bool PlatformServices::IsAdRemove() { return false; }
void PlatformServices::SetAdRemove(bool) {}
bool PlatformServices::IsRateStage(int) { return false; }
void PlatformServices::SetRateStage() {}

void PlatformServices::AdInit() { Absent("advertisements"); }
void PlatformServices::Banner_Top_Hide() { Absent("advertisements"); }

void PlatformServices::Log_Retention() { Absent("analytics"); }
void PlatformServices::Log_Daily_First_Open() { Absent("analytics"); }
void PlatformServices::LogScreen(const std::string&, int) { Absent("analytics"); }
