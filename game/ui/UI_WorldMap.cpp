/*
 * Enters the world map and keeps the pointer through which other code reaches this screen. StartUI
 * hides the top banner, runs the entry checks unless isNextLevel is set, and always ends in
 * MyDataSetting, which hands the refresh to the top bar.
 */
#include "game/ui/UI_WorldMap.h"

#include "game/core/GameManager.h"
#include "game/core/PlatformServices.h"
#include "game/core/SoundManager.h"
#include "game/ui/StageItemManager.h"
#include "game/ui/WindowManager.h"
#include "game/ui/WorldMapUI.h"

UI_WorldMap* UI_WorldMap::Instance() { return s_Instance; }

void UI_WorldMap::OnCreate() { s_Instance = this; }

void UI_WorldMap::OnRelease()
{
    UI_Base::OnRelease();
    // If another screen has registered itself since, its pointer must survive this one's release.
    if (s_Instance == this)
        s_Instance = nullptr;
}

void UI_WorldMap::StartUI()
{
    PlatformServices& services = PlatformServices::Get();
    services.Banner_Top_Hide();
    services.LogScreen("WorldMap Screen", -1);
    StageItemManager* list = StageItemManager::Instance();
    if (!isNextLevel) {
        GameManager* game = GameManager::Instance();
        WindowManager* windows = WindowManager::Instance();
        const int total = list ? list->TotalnowStage : 0;
        // The first match wins: during hot time a due daily reward is passed over on this entry.
        // Without a stage list total is 0, which still passes the rate check's limit of 100.
        if (services.IsHotTime()) {
            services.HotTimeReward();
        } else if (services.IsDailyReward()) {
            if (windows)
                windows->Open(WindowIds::daily_reward_window);
        } else if (game && !game->m_GameData.AdsFreeChk && services.IsAdRemove()) {
            if (windows)
                windows->Open(WindowIds::ad_free_window);
            // Runs even when there was no window manager to open the offer.
            services.SetAdRemove(true);
        } else if (game && !game->m_GameData.RateRecodeChk && total < 100 && services.IsRateStage(total)) {
            if (windows)
                windows->Open(WindowIds::rate_window);
            services.SetRateStage();
        }
        services.AdInit();
        if (WorldMapUI* bar = WorldMapUI::instance)
            bar->SetBackground(total);
    }
    MyDataSetting();
}

void UI_WorldMap::MyDataSetting()
{
    SoundManager::Instance().PlayBGM("intro_bgm", true, true);
    WorldMapUI* bar = WorldMapUI::instance;
    // With no top bar to run WorldmapStart, the stage list is started directly with its stored
    // stars.
    if (!bar) {
        if (StageItemManager* list = StageItemManager::Instance())
            list->StageSartSetting(list->rewardstar);
        return;
    }
    bar->UpdateAssets();
    bar->AdCoinSetting();
    bar->UpdateAdRemoveBtn();
    bar->ShopEvent(PlatformServices::Get().IsHotTime());
    // The top bar's start runs the star reveal of the stage just played.
    bar->WorldmapStart();
}
