#pragma once

#include "game/core/AppEnums.h"
#include "game/core/StateEnums.h"

#include "engine/core/Component.h"

#include <string>

// The games service face of the other mobile platform; not used on this one, where it has
// no cloud save.
class GCIC_Manager : public engine::Component {
public:
    using SaveGameType = ::SaveGameType;

    // The other platform's games service, or none.
    static GCIC_Manager* Instance();

    bool IsLeadBoardOpen = false;
    bool IsAchivementOpen = false;
    bool IsNoitc = true;
    SaveGameType m_SaveGameChk = SaveGameType::None;

    // Signs the local player in unless already signed in.
    void LoginGC();
    // True while a player is signed in.
    bool isLogin() const;
    void ReportScore(const std::string& id, long long value);
    void ReportProgress(const std::string& id, float value);
    void ShowAchievementsUI();
    void ShowLeaderboardUI();
    // Does nothing on this platform.
    void LogoutGPGS();
    // Stores the notice switch and ends a frame later: this platform has no cloud save.
    void OpenSavedGame(SaveGameType type, bool isNoitc, LoadingType loading);

protected:
    void OnCreate() override;
    void OnRelease() override;

private:
    void LoginCallBack(bool success);
    engine::Task Co_OpenSavedGame();
    static inline GCIC_Manager* s_Instance = nullptr;
};
