/*
 * Runs the coin shop window: it binds table rows to the grid's children, shows the coins and
 * booster counts, and pays out the free reward. OnInit fills the window and ends a leftover
 * count-up. Both reward paths end in GoldSetting, which credits the wallet first and animates the
 * label only while the window is open; OnFrame then steps that animation until it finishes. The
 * font size saved in OnInit is what AddMyGold enlarges from and what the end of a count-up
 * restores. Activation and deactivation also switch the top banner and the stage's touch state.
 */
#include "game/ui/ShopWindow.h"

#include "game/core/GameManager.h"
#include "game/core/PlayerAssetManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TableDataManager.h"
#include "game/core/TimeManager.h"
#include "game/match/MatchManager.h"
#include "game/services/AdManager.h"
#include "game/services/FirebaseManager.h"
#include "game/ui/FreeRewardOffer.h"
#include "game/ui/Restore.h"
#include "game/ui/ShopItem.h"
#include "game/ui/TweenTasks.h"
#include "game/ui/StageTouch.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"

#include <array>

std::vector<ShopList> ShopWindow::GetShopList(int saletype)
{
    std::vector<ShopList> rows;
    for (const ShopList& row : TableDataManager::Instance().m_ShopList)
        if (row.saletype == saletype)
            rows.push_back(row);
    return rows;
}

void ShopWindow::GridSetting()
{
    if (!m_grid)
        return;
    // The children are listed first, and next then hands them out in order, one for each row
    // bound.
    std::vector<engine::Object*> children;
    for (std::size_t i = 0; i < m_grid->GetObject().ChildCount(); ++i)
        children.push_back(m_grid->GetObject().Child(i));
    std::size_t next = 0;
    // Type 3 rows come first, and only the front one is used. The child is used up even if it has
    // no Restore component. RestoreSetting hides child 0 by position, so the removal row belongs
    // there.
    if (std::vector<ShopList> removal = GetShopList(3); !removal.empty() && next < children.size()) {
        if (Restore* row = children[next++]->GetComponent<Restore>()) {
            row->itemindex = removal.front().index;
            row->PaySetting(removal.front().price);
        }
    }
    // Only the first type 2 row is shown. With a removal row present it takes child 1.
    if (std::vector<ShopList> special = GetShopList(2); !special.empty() && next < children.size()) {
        if (ShopItem* row = children[next++]->GetComponent<ShopItem>())
            row->Init(special.front());
    }
    // Type 1 rows go ahead of type 0 rows, with table order kept inside each group.
    std::vector<ShopList> normal = GetShopList(1);
    for (const ShopList& row : GetShopList(0))
        normal.push_back(row);
    for (const ShopList& row : normal) {
        // Rows beyond the number of children are dropped. Children beyond the number of rows keep
        // what they showed before.
        if (next >= children.size())
            break;
        if (ShopItem* item = children[next++]->GetComponent<ShopItem>())
            item->Init(row);
    }
    RestoreSetting();
}

void ShopWindow::Relayout()
{
    // The grid is laid out before the scroll view is restricted, so the bounds check sees the new
    // positions.
    if (m_grid)
        m_grid->Reposition();
    if (m_scrollView)
        m_scrollView->RestrictWithinBounds(true);
}

void ShopWindow::RestoreSetting()
{
    GameManager* game = GameManager::Instance();
    // Without a game manager the removal row stays visible.
    const bool removed = game && game->m_GameData.AdsFreeChk;
    if (m_grid && m_grid->GetObject().ChildCount() > 0)
        WindowManager::SetActive(m_grid->GetObject().Child(0), !removed);
    Relayout();
}

void ShopWindow::OnInit()
{
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->LogEvent_AdLocation(0, "Shop_Validate");
    GridSetting();
    Relayout();
    SetText(m_titleTxt, LocalText(129));
    SetText(m_nowGold, PlayerAssetManager::Instance().GetCoinSting());
    // The size is read once, before AddMyGold can enlarge the label. Reading it at a later opening
    // could save an enlarged size as the default.
    if (!m_onceInit && m_nowGold) {
        m_onceInit = true;
        m_defultFontSize = m_nowGold->FontSize();
    }
    // A count-up cut short by a close ends here, on the total.
    if (m_countUp.Running() && m_nowGold)
        m_nowGold->SetFontSize(m_defultFontSize);
    // Replacing the count-up stops it, so OnFrame does not overwrite the total set above.
    m_countUp = CoinCountUp{};
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    // These counts are the baseline UpdateItemCount compares with to find a change.
    m_itemCount1 = wallet.GetItemCount(0);
    m_itemCount2 = wallet.GetItemCount(1);
    m_itemCount3 = wallet.GetItemCount(2);
    SetText(m_itemCountLabel1, std::to_string(m_itemCount1));
    SetText(m_itemCountLabel2, std::to_string(m_itemCount2));
    SetText(m_itemCountLabel3, std::to_string(m_itemCount3));
}

void ShopWindow::OnActivate()
{
    BackBaseWindow::OnActivate();
    if (AdManager* ads = AdManager::Instance())
        ads->Banner_Top_Hide();
    StageTouch::Set(TouchState::NotTouch);
}

void ShopWindow::OnDeactivate()
{
    BackBaseWindow::OnDeactivate();
    // The banner returns only over the stage screen, and only if advertisements were not removed.
    // A missing game manager counts as not removed.
    if (StageTouch::OnStageScreen()) {
        GameManager* game = GameManager::Instance();
        if (AdManager* ads = AdManager::Instance(); ads && !(game && game->m_GameData.AdsFreeChk))
            ads->Banner_Top_Show();
    }
    StageTouch::Set(TouchState::Switching);
}

void ShopWindow::OnFrame()
{
    if (m_freeCoinTime) {
        const std::optional<std::string> left = FreeRewardOffer::CoolText();
        // No cool-down text means no wait is left, so the label is hidden.
        m_freeCoinTime->GetObject().SetActive(left.has_value());
        if (left)
            SetText(m_freeCoinTime, *left);
    }
    // Step is called only while a count-up runs. The frame on which it returns false gives the
    // label its normal size back.
    if (m_countUp.Running() && !m_countUp.Step(m_nowGold) && m_nowGold)
        m_nowGold->SetFontSize(m_defultFontSize);
}

void ShopWindow::GoldSetting(int rewardmoney)
{
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    // Read before the coins are added, because the label counts up from the old total. With 500
    // coins and a reward of 100, the count-up starts from 500 with 100 to go, while the wallet
    // already has the whole reward.
    const int before = wallet.GetCoin();
    wallet.AddCoin(rewardmoney, true);
    // A closed shop shows the new total when it opens; only an open one counts up.
    if (!IsActive())
        return;
    m_countUp.Start(before, rewardmoney);
    AddMyGold();
}

void ShopWindow::AddMyGold()
{
    // Measured from the saved size and not the current one, so rewards arriving in quick
    // succession do not make the label grow further.
    if (m_nowGold)
        m_nowGold->SetFontSize(m_defultFontSize + 20);
    SoundManager::Instance().PlayEffect("coin");
}

void ShopWindow::UpdateItemCount()
{
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    // The counts are held by pointer, so writing through a slot updates the window's own fields.
    const std::array<std::pair<int*, engine::UILabel*>, 3> slots = {
        {{&m_itemCount1, m_itemCountLabel1}, {&m_itemCount2, m_itemCountLabel2}, {&m_itemCount3, m_itemCountLabel3}}};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const int now = wallet.GetItemCount(static_cast<int>(i));
        auto [shown, label] = slots[i];
        // Compared before the stored count is overwritten; otherwise no change would be seen and
        // nothing would pop.
        const bool changed = now != *shown;
        *shown = now;
        SetText(label, std::to_string(now));
        // A closed window takes the new count without the pop.
        if (changed && label && IsActive())
            StartTask(TweenTasks::Co_Pop(&label->GetObject()));
    }
}

void ShopWindow::freecoinclick()
{
    FreeRewardOffer::Offer(*this, "Shop", nullptr, [this](int coins) { GoldSetting(coins); });
}

void ShopWindow::AdRewardResult()
{
    // Without a current reward row nothing is granted. Coins take the same path as in
    // freecoinclick.
    if (const FreeReward* row = FreeRewardOffer::Row())
        FreeRewardOffer::Grant(*row, [this](int coins) { GoldSetting(coins); });
}

bool ShopWindow::OnButton(const std::string& method)
{
    if (method == "freecoinclick")
        freecoinclick();
    else if (method == "RestoreAction")
        RestoreAction();
    else
        return BackBaseWindow::OnButton(method);
    return true;
}

void ShopWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
    m_scrollView = fields.Has("m_scrollView") ? fields.ComponentAt<engine::UIScrollView>("m_scrollView") : nullptr;
    m_grid = fields.ComponentAt<engine::UIGrid>("m_grid");
    m_titleTxt = fields.ComponentAt<engine::UILabel>("m_titleTxt");
    m_nowGold = fields.ComponentAt<engine::UILabel>("m_nowGold");
    m_freeCoinTime = fields.ComponentAt<engine::UILabel>("m_freeCoinTime");
    m_Restore = fields.Has("m_Restore") ? fields.ObjectAt("m_Restore") : nullptr;
    m_itemCountLabel1 = fields.ComponentAt<engine::UILabel>("m_itemCountLabel1");
    m_itemCountLabel2 = fields.ComponentAt<engine::UILabel>("m_itemCountLabel2");
    m_itemCountLabel3 = fields.ComponentAt<engine::UILabel>("m_itemCountLabel3");
}
