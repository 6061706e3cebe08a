/*
 * Draws a random row from the reward table as the window opens and pays it out at once. OnInit
 * sets the texts, stores the reward time, draws the row and passes it to Grant, which updates the
 * player's assets and shows the same reward in the picture and label. The button only closes the
 * window.
 */
#include "game/ui/DailyRewardWindow.h"

#include "game/core/DailyReward.h"
#include "game/core/Debug.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerAssetManager.h"
#include "game/core/TableDataManager.h"
#include "game/core/TimeManager.h"
#include "game/ui/OneButtonWindow.h"
#include "game/ui/StageItemManager.h"

#include "engine/core/Random.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

int DailyRewardWindow::NewestStage()
{
    // The stage list's own value comes first; the saved stage serves when no list exists, and 0
    // when there is no game either.
    if (StageItemManager* list = StageItemManager::Instance())
        return list->TotalnowStage;
    GameManager* game = GameManager::Instance();
    return game ? game->m_GameData.CurrentStage : 0;
}

void DailyRewardWindow::OnInit()
{
    SetText(m_title, LocalText(119));
    SetText(m_button, LocalText(10));
    if (TimeManager* clock = TimeManager::Instance())
        clock->SetDailyReward();
    const std::vector<DailyReward>& rows = TableDataManager::Instance().m_DailyReward;
    // With no rows there is nothing to index, so this must come before the draw.
    if (rows.empty()) {
        Util::Debug::LogError("daily reward: the daily reward table is empty; nothing granted");
        return;
    }
    Grant(rows[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))], NewestStage());
}

void DailyRewardWindow::Grant(const DailyReward& row, int newestStage)
{
    DailyRewardtype = row.type;
    DailyRewardcnt = 0;
    // -1 means that no booster was granted; only the booster branch changes it.
    itemtype = -1;
    // Shared by both coin cases, so the amount shown is the amount added.
    auto coins = [&](int amount) {
        DailyRewardcnt = amount;
        if (m_dailyRewardSpr)
            m_dailyRewardSpr->SetSpriteName("gold_02");
        SetText(m_dailyRewardLabel, PlayerAssetManager::FormatCount(amount));
        PlayerAssetManager::Instance().AddCoin(amount, true);
    };
    // Up to stage 30 the row's type is ignored and its gold is paid. A row of type 1 with reward 2
    // pays row.gold at stage 30, but gives item 2 at stage 31.
    if (newestStage <= 30) {
        coins(row.gold);
    } else if (row.type == 1 && row.reward >= 0 && row.reward <= 2) {
        itemtype = row.reward;
        if (m_dailyRewardSpr)
            m_dailyRewardSpr->SetSpriteName(OneButtonWindow::ItemSpriteName(row.reward));
        PlayerAssetManager::Instance().AddItem(row.reward, 1);
        // The item names lie in a row from text 48, so reward 2 shows text 50; the range check
        // above keeps the number within 48 to 50.
        SetText(m_dailyRewardLabel, LocalText(48 + row.reward));
    } else if (row.type == 0) {
        coins(row.reward);
    }
}

bool DailyRewardWindow::OnButton(const std::string& method)
{
    if (method == "OnClickButton") {
        Close();
        return true;
    }
    return BackBaseWindow::OnButton(method);
}

void DailyRewardWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
    m_title = fields.ComponentAt<engine::UILabel>("m_title");
    m_dailyRewardSpr = fields.ComponentAt<engine::UISprite>("m_dailyRewardSpr");
    m_dailyRewardLabel = fields.ComponentAt<engine::UILabel>("m_dailyRewardLabel");
    m_button = fields.ComponentAt<engine::UILabel>("m_button");
}
