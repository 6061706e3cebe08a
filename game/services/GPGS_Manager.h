#pragma once

#include "game/core/AppEnums.h"
#include "game/core/StateEnums.h"

#include "engine/core/Component.h"
#include "engine/device/GamesService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The games service of the platform: sign-in, achievements, leaderboards and the one cloud
// saved game that holds the whole progress. Sign-in is always started by the game; a save or
// load asked for while signed out is carried out after a successful sign-in.
class GamesServiceScreen;

class GPGS_Manager : public engine::Component {
public:
    using SaveGameType = ::SaveGameType;

    // The games service of the game scene, or none.
    static GPGS_Manager* Instance();

    // The name of the cloud saved game.
    static inline const std::string SaveName = "zq_sd";

    // Open the leaderboard or achievement screen once the sign-in started for it succeeds.
    bool IsLeadBoardOpen = false;
    bool IsAchivementOpen = false;
    // The cloud operation under way shows its notices.
    bool IsNoitc = true;
    // The last sign-in succeeded.
    bool bLogin = false;
    // The cloud operation waiting for a sign-in.
    SaveGameType m_SaveGameChk = SaveGameType::None;

    // Refreshes the screens after a cloud load (stage list, world map, top bar); set by them.
    static inline std::function<void()> CloudLoaded;
    // Largest cloud copy read; anything longer is refused unread.
    static constexpr std::size_t MaxCloudBytes = 256 * 1024;
    // Asks the player which copy to keep when the cloud holds a newer one than this device
    // last saw; answers true to overwrite it. Unset, the newer cloud copy is kept.
    static inline std::function<void(std::function<void(bool overwrite)>)> AskOverwriteNewer;

    // Starts an interactive sign-in unless already signed in; done, when given, hears whether
    // the player is signed in afterwards.
    void LoginGPGS(std::function<void(bool success)> done = nullptr);
    // The result of a sign-in.
    void LoginCallBackGPGS(bool success);
    // What a successful sign-in does on either platform: the stored sign-in flag, and the
    // games-service window with the screen the sign-in was started for.
    static void SignedIn(bool openAchievements, bool openLeaderboard);
    // Forgets the sign-in in the game (the service stays signed in).
    void LogoutGPGS();
    // True while the service has a signed-in player.
    bool IsAuthenticated() const;
    // The service's own screens.
    void ShowAchievementsUI();
    void ShowLeaderboardUI();
    // Submits a leaderboard score and achievement progress (100 unlocks it).
    void ReportScore(const std::string& id, long long value);
    void ReportProgress(const std::string& id, float value);
    // Shows the service's own screen of achievements or leaderboard scores.
    void OpenServiceScreen(engine::GamesService::Screen screen);
    // The one entry of the cloud save and load.
    void OpenSavedGame(const std::string& filename, SaveGameType type, bool isNoitc, bool bLogin, LoadingType loading);

protected:
    void OnCreate() override;
    void OnRelease() override;

private:
    void OnSavedGameOpenedToSave(bool success, const std::string& name, bool newerInCloud);
    void SaveGameData(const std::string& name, const std::vector<std::uint8_t>& bytes);
    void OnSavedGameWritten(bool success);
    void OnSavedGameOpenedToRead(bool success, const std::string& name);
    void LoadGameData(const std::string& name);
    void OnSavedGameDataRead(bool success, const std::vector<std::uint8_t>& bytes);
    void Notice(int textId, const std::string& code, bool onlyWhenShown);
    void HideOverlay();

    void MarkSynced();

    static inline GPGS_Manager* s_Instance = nullptr;
    LoadingType m_loading = LoadingType::Circle;
    GamesServiceScreen* m_screen = nullptr;
    // Results that arrive after this manager is gone find the token expired.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
