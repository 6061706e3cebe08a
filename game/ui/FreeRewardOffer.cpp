/*
 * Runs a rewarded advertisement from offer to payout. Offer checks that an advertisement is ready,
 * then the cool-down, then the row, and opens the window; its OK starts Co_Show, whose callback
 * starts the cool-down and grants the row. No state is held here: the saved index lives in the
 * game data and the cool-down in the time manager.
 */
#include "game/ui/FreeRewardOffer.h"

#include "game/core/Debug.h"
#include "game/core/FreeReward.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerAssetManager.h"
#include "game/core/TableDataManager.h"
#include "game/core/TimeManager.h"
#include "game/services/AdManager.h"
#include "game/ui/NoticeWindow.h"
#include "game/ui/OneButtonWindow.h"
#include "game/ui/TwoButtonWindow.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Component.h"

#include <cstdio>
#include <utility>

const FreeReward* FreeRewardOffer::Row()
{
    const std::vector<FreeReward>& rows = TableDataManager::Instance().m_FreeRewardlist;
    GameManager* game = GameManager::Instance();
    const int index = game ? game->m_GameData.FreeRewardnowindex : 0;
    // The saved index may not fit the table, so both ends are checked; the sign test comes first
    // because the cast would turn a negative index into a huge one.
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) {
        Util::Debug::LogError("free reward: no row " + std::to_string(index) + " in the free reward table");
        return nullptr;
    }
    return &rows[static_cast<std::size_t>(index)];
}

bool FreeRewardOffer::AdReady()
{
    AdManager* ads = AdManager::Instance();
    return ads && ads->IsAdRewardedReady();
}

void FreeRewardOffer::NoAdNotice()
{
    if (WindowManager* windows = WindowManager::Instance())
        if (NoticeWindow* notice = windows->Open<NoticeWindow>(WindowIds::notice_window))
            notice->notice_setting(BaseWindow::LocalText(199), nullptr);
    // Asks for a new advertisement even when no window could be opened, so that a later try may
    // find one ready.
    if (AdManager* ads = AdManager::Instance())
        ads->LoadRewardedVideo();
}

void FreeRewardOffer::Offer(engine::Component& owner, std::string placement, std::function<void()> watched,
    std::function<void(int)> gold)
{
    // Tested before the cool-down, so without an advertisement the notice appears even while the
    // cool-down runs.
    if (!AdReady()) {
        NoAdNotice();
        return;
    }
    TimeManager* clock = TimeManager::Instance();
    if (clock && clock->IsAdCoinCoolTime())
        return;
    const FreeReward* row = Row();
    WindowManager* windows = WindowManager::Instance();
    TwoButtonWindow* offer = row && windows ? windows->Open<TwoButtonWindow>(WindowIds::two_button_window) : nullptr;
    if (!offer)
        return;
    // Kinds count from 1 and item indexes from 0, so kind 3 is item 2.
    const std::string picture = row->type <= 0 ? "gold_01" : OneButtonWindow::ItemSpriteName(row->kind - 1);
    engine::Component* taskOwner = &owner;
    // The callback outlives this call, so the strings and functions are moved into it. The owner
    // is held as a bare pointer and must still exist when OK is pressed.
    offer->SetUI(288, 289, row->reward, picture,
        [taskOwner, placement = std::move(placement), watched = std::move(watched), gold = std::move(gold)] {
            taskOwner->StartTask(Co_Show(placement, watched, gold));
        },
        nullptr);
}

engine::Task FreeRewardOffer::Co_Show(std::string placement, std::function<void()> watched, std::function<void(int)> gold)
{
    co_await engine::WaitFrame{};
    co_await engine::WaitFrame{};
    AdManager* ads = AdManager::Instance();
    if (!ads)
        co_return;
    // The functions are captured by value because the coroutine can end before the advertisement
    // does.
    ads->ShowRewardedVideo(placement, [watched, gold] {
        if (TimeManager* clock = TimeManager::Instance())
            clock->SetAdCoinCoolTime();
        if (watched)
            watched();
        // The row is looked up anew after watched has run, so the grant follows the saved index as
        // it stands then.
        if (const FreeReward* row = Row())
            Grant(*row, gold);
    });
}

std::optional<std::string> FreeRewardOffer::CoolText()
{
    TimeManager* clock = TimeManager::Instance();
    if (!clock || !clock->IsAdCoinCoolTime())
        return std::nullopt;
    const long left = static_cast<long>(clock->GetAdCoinCoolTime().count());
    char text[48];
    // A count of 125 gives "02:05". The width is only a minimum: 6000 gives "100:00", which the
    // buffer has room for.
    std::snprintf(text, sizeof text, "%02ld:%02ld", left / 60, left % 60);
    return text;
}

void FreeRewardOffer::Grant(const FreeReward& row, const std::function<void(int)>& gold)
{
    if (row.type == 1) {
        PlayerAssetManager::Instance().AddItem(row.kind - 1, 1);
        if (WindowManager* windows = WindowManager::Instance())
            if (OneButtonWindow* got = windows->Open<OneButtonWindow>(WindowIds::one_button_window))
                got->SetUIByItemGet(1, row.kind - 1, nullptr);
    } else if (row.type == 0 && gold) {
        gold(row.reward);
    }
}
