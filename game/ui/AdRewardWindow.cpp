/*
 * Runs a reward box from closed to collected. OnInit resets the window, SetItem supplies the two
 * prizes, OnClickOpen plays the opening, and only then do the receive and advertisement buttons
 * appear. A watched advertisement merely sets isAdShow and doubles the displayed counts; the
 * wallet is credited in OnClickRecv, which reads that flag.
 */
#include "game/ui/AdRewardWindow.h"

#include "game/core/PlayerAssetManager.h"
#include "game/core/SoundManager.h"
#include "game/services/AdManager.h"
#include "game/ui/FreeRewardOffer.h"
#include "game/ui/TweenTasks.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <utility>

namespace {

void Place(engine::Object* object, engine::Vec3 at)
{
    if (object)
        object->GetTransform().SetLocalPosition(at);
}

// Grants one slot: a booster or coins; other kinds grant nothing.
void GrantSlot(AdRewardWindow::ItemType type, int count)
{
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    // Gold is tested first and goes to the coin balance; for a booster the enum's own value, 0 to
    // 2, serves as the item index in the wallet.
    if (type == AdRewardWindow::ItemType::Gold)
        wallet.AddCoin(count, true);
    else if (static_cast<int>(type) >= 0 && static_cast<int>(type) <= 2)
        wallet.AddItem(static_cast<int>(type), count);
}

} // namespace

std::string AdRewardWindow::SlotSprite(ItemType type)
{
    switch (type) {
    case ItemType::Item1: return "item_01";
    case ItemType::Item2: return "item_02";
    case ItemType::Item3: return "item_03";
    case ItemType::Gold: return "gold_01";
    }
    // Reached only by a value outside the four enumerators, which gets an empty sprite name.
    return {};
}

void AdRewardWindow::OnInit()
{
    isAdShow = false;
    WindowManager::SetActive(m_boxSprite, true);
    WindowManager::SetActive(m_boxOpenSprite, false);
    // Undoes any tilt left by an opening animation that was cut short.
    if (m_boxSprite)
        m_boxSprite->GetTransform().SetLocalEuler({0, 0, 0});
    for (engine::Object* slot : {m_slot1, m_slot2}) {
        WindowManager::SetActive(slot, false);
        // Both slots start at the centre, from where Co_Open slides them apart.
        Place(slot, {0, 0, 0});
    }
    WindowManager::SetActive(m_openBtn, true);
    WindowManager::SetActive(m_RecvBtn, false);
    WindowManager::SetActive(m_adsBtn, false);
    // Restores the side-by-side layout, since a watched advertisement moves the receive button to
    // the middle.
    Place(m_RecvBtn, {-150, -340, 0});
    Place(m_adsBtn, {150, -340, 0});
}

void AdRewardWindow::SetItem(ItemType slotType1, ItemType slotType2, int count1, int count2,
    std::function<void(int, int)> recvCall)
{
    if (m_item1)
        m_item1->SetSpriteName(SlotSprite(slotType1));
    if (m_item2)
        m_item2->SetSpriteName(SlotSprite(slotType2));
    m_itemType1 = slotType1;
    m_itemType2 = slotType2;
    m_itemCount1 = count1;
    m_itemCount2 = count2;
    // The labels are built from the stored counts, so those have to be set first.
    ShowCounts(1);
    m_recvCall = std::move(recvCall);
}

void AdRewardWindow::ShowCounts(int factor)
{
    // The stored count stays undoubled and the factor is applied for display only: a count of 3
    // reads x3 at factor 1 and x6 at factor 2.
    SetText(m_itemLabel1, "x" + std::to_string(m_itemCount1 * factor));
    SetText(m_itemLabel2, "x" + std::to_string(m_itemCount2 * factor));
}

void AdRewardWindow::OnClickOpen()
{
    StartTask(Co_Open());
    isAdShow = false;
    // Hiding the button keeps a second click from starting another opening task.
    WindowManager::SetActive(m_openBtn, false);
}

engine::Task AdRewardWindow::Co_Open()
{
    SoundManager::Instance().PlayEffect("box_open", true);
    co_await TweenTasks::Co_Rotate(m_boxSprite, -10, 0.1f);
    // After the first tilt to -10 the legs alternate 10, -10 and so on, ending at -10 on the
    // sixth. With the return to 0 that makes eight turns of 0.1 seconds, about 0.8 seconds of
    // shaking.
    for (int leg = 0; leg < 6; ++leg)
        co_await TweenTasks::Co_Rotate(m_boxSprite, leg % 2 == 0 ? 10.0f : -10.0f, 0.1f);
    co_await TweenTasks::Co_Rotate(m_boxSprite, 0, 0.1f);
    WindowManager::SetActive(m_boxSprite, false);
    WindowManager::SetActive(m_boxOpenSprite, true);
    SoundManager::Instance().StopEffect("box_open");
    SoundManager::Instance().PlayEffect("reward");
    WindowManager::SetActive(m_slot1, true);
    WindowManager::SetActive(m_slot2, true);
    // Started without waiting, so both slots slide at the same time; awaiting this one too would
    // move them one after the other.
    StartTask(TweenTasks::Co_Move(m_slot1, {-200, 280, 0}, 0.1f));
    co_await TweenTasks::Co_Move(m_slot2, {200, 280, 0}, 0.1f);
    // Shown last, so the prizes cannot be collected before they are visible.
    WindowManager::SetActive(m_RecvBtn, true);
    WindowManager::SetActive(m_adsBtn, true);
}

void AdRewardWindow::OnClickAd()
{
    if (!FreeRewardOffer::AdReady()) {
        FreeRewardOffer::NoAdNotice();
        return;
    }
    // The callback grants nothing itself. It records the doubling for OnClickRecv, removes the
    // advertisement button so the offer cannot be taken twice, and centres the remaining button.
    AdManager::Instance()->ShowRewardedVideo("AdRewardWindow", [this] {
        isAdShow = true;
        Place(m_RecvBtn, {0, -280, 0});
        WindowManager::SetActive(m_adsBtn, false);
        ShowCounts(2);
        if (m_itemLabel1)
            StartTask(TweenTasks::Co_Pop(&m_itemLabel1->GetObject()));
        if (m_itemLabel2)
            StartTask(TweenTasks::Co_Pop(&m_itemLabel2->GetObject()));
    });
}

void AdRewardWindow::OnClickRecv()
{
    // With counts 2 and 50, a watched advertisement grants 4 and 100.
    const int n = isAdShow ? 2 : 1;
    GrantSlot(m_itemType1, m_itemCount1 * n);
    GrantSlot(m_itemType2, m_itemCount2 * n);
    SoundManager::Instance().PlayEffect("coin");
    // The wallet is already credited when the callback runs, and the callback receives the
    // multiplied counts. Emptying the member first means one SetItem leads to at most one call.
    if (auto call = std::exchange(m_recvCall, nullptr))
        call(m_itemCount1 * n, m_itemCount2 * n);
    Close();
}

bool AdRewardWindow::OnButton(const std::string& method)
{
    if (method == "OnClickOpen")
        OnClickOpen();
    else if (method == "OnClickAd")
        OnClickAd();
    else if (method == "OnClickRecv")
        OnClickRecv();
    else
        return BackBaseWindow::OnButton(method);
    // Reached only after one of the three names matched, so the click counts as handled.
    return true;
}

void AdRewardWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
    m_boxSprite = fields.ObjectAt("m_boxSprite");
    m_boxOpenSprite = fields.ObjectAt("m_boxOpenSprite");
    m_slot1 = fields.ObjectAt("m_slot1");
    m_slot2 = fields.ObjectAt("m_slot2");
    m_item1 = fields.ComponentAt<engine::UISprite>("m_item1");
    m_item2 = fields.ComponentAt<engine::UISprite>("m_item2");
    m_itemLabel1 = fields.ComponentAt<engine::UILabel>("m_itemLabel1");
    m_itemLabel2 = fields.ComponentAt<engine::UILabel>("m_itemLabel2");
    m_openBtn = fields.ObjectAt("m_openBtn");
    m_RecvBtn = fields.ObjectAt("m_RecvBtn");
    m_adsBtn = fields.ObjectAt("m_adsBtn");
}
