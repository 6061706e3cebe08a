/*
 * Forwards sign-in, scores, progress and screen requests to engine::GamesService and logs the
 * outcome of reports. Sign-in is the one flow with state: IsLeadBoardOpen or IsAchivementOpen, set
 * before LoginGC, tells GPGS_Manager::SignedIn which screen to open afterwards.
 */
#include "game/services/GCIC_Manager.h"

#include "game/core/Debug.h"
#include "game/services/GPGS_Manager.h"

#include "engine/device/GamesService.h"

using engine::GamesService;

GCIC_Manager* GCIC_Manager::Instance() { return s_Instance; }

void GCIC_Manager::OnCreate() { s_Instance = this; }

void GCIC_Manager::OnRelease()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

bool GCIC_Manager::isLogin() const { return GamesService::Get().IsAuthenticated(); }

void GCIC_Manager::LoginGC()
{
    if (isLogin()) {
        // A player already signed in takes the same path as a fresh login, so a requested screen
        // still opens.
        LoginCallBack(true);
        return;
    }
    GamesService::Get().Authenticate([this](bool ok) { LoginCallBack(ok); });
}

void GCIC_Manager::LoginCallBack(bool success)
{
    if (success) {
        GPGS_Manager::SignedIn(IsAchivementOpen, IsLeadBoardOpen);
    } else {
        Util::Debug::Log("LoginGC failed");
    }
    // Cleared after a failure too; otherwise a later, unrelated login would open the screen asked
    // for now.
    IsLeadBoardOpen = false;
    IsAchivementOpen = false;
}

void GCIC_Manager::ReportScore(const std::string& id, long long value)
{
    // The id is captured by copy because the answer may come after the caller's string is gone.
    GamesService::Get().ReportScore(id, value, [id](bool ok) {
        Util::Debug::Log((ok ? "ReportScore Success : " : "ReportScore Fail : ") + id);
    });
}

void GCIC_Manager::ReportProgress(const std::string& id, float value)
{
    GamesService::Get().ReportProgress(id, value, [](bool ok) {
        Util::Debug::Log(ok ? "AchieveProgress Success" : "AchieveProgress Fail");
    });
}

void GCIC_Manager::ShowAchievementsUI() { GamesService::Get().ShowScreen(GamesService::Screen::Achievements); }
void GCIC_Manager::ShowLeaderboardUI() { GamesService::Get().ShowScreen(GamesService::Screen::Leaderboards); }

void GCIC_Manager::LogoutGPGS() {}

void GCIC_Manager::OpenSavedGame(SaveGameType, bool isNoitc, LoadingType)
{
    IsNoitc = isNoitc;
    StartTask(Co_OpenSavedGame());
}

engine::Task GCIC_Manager::Co_OpenSavedGame() { co_await engine::WaitFrame{}; }
