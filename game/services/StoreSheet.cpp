/*
 * Asks the player to confirm a purchase and hands the choice back through a callback. Present
 * spawns the sheet on first use and keeps it in a static pointer for later purchases; Show fills
 * in the texts, and both buttons end in Answer, which hides the sheet and runs the callback.
 */
#include "game/services/StoreSheet.h"

#include "game/core/Debug.h"
#include "game/core/PlayerAssetManager.h"
#include "game/core/TableDataManager.h"
#include "game/core/TimeManager.h"
#include "game/services/InAppPurchaser.h"
#include "game/services/ServiceOverlay.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

#include <utility>

namespace {

constexpr int TextConfirm = 1600;
constexpr int TextBoosterPack = 1601;
constexpr int TextRemoveAds = 2;
constexpr int TextCoins = 250;
constexpr int TextCoinBank = 52;
constexpr int TextBuy = 186;
constexpr int TextCancel = 12;

std::string Text(int id) { return TableDataManager::Instance().GetLocalizeText(id); }

} // namespace

std::string StoreSheet::ProductName(const std::string& productId)
{
    if (productId == InAppPurchaser::kProductIDConsumable_free)
        return Text(TextRemoveAds);
    if (productId == InAppPurchaser::kProductIDConsumable_box)
        return Text(TextCoinBank);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    if (productId.rfind("pack_", 0) == 0)
        return Text(TextBoosterPack);
    const ProductKind kind = InAppPurchaser::GetProductKind(productId);
    const std::vector<ShopList>& rows = TableDataManager::Instance().m_ShopList;
    // The amount the purchase grants now: the sale amount in hot time.
    TimeManager* clock = TimeManager::Instance();
    const bool hot = clock && clock->IsHotTime();
    // The first row of this kind with a positive gold amount decides. With gold 1000 and salegold
    // 1500, hot time shows 1500 and other times 1000; a salegold of 0 falls back to gold.
    for (const ShopList& row : rows)
        if (row.productkind == static_cast<int>(kind) && row.gold > 0)
            return Text(TextCoins) + " x" + PlayerAssetManager::FormatCount(hot && row.salegold > 0 ? row.salegold : row.gold);
    // Without a matching row the name carries no amount.
    return Text(TextCoins);
}

void StoreSheet::Present(const std::string& productId, const std::string& price, std::function<void(bool)> answer)
{
    // If the overlay, the template or its component is missing, the pointer stays null and the
    // next purchase tries again.
    if (!s_sheet)
        if (ServiceOverlay* overlay = ServiceOverlay::Instance())
            if (engine::Object* made = overlay->Spawn("ui/eco_store_sheet"))
                s_sheet = made->GetComponent<StoreSheet>();
    if (!s_sheet) {
        Util::Debug::LogError("store: the purchase sheet cannot be shown; the purchase is cancelled");
        // The callback runs before Present returns here, so a caller must be ready for an
        // immediate answer.
        answer(false);
        return;
    }
    s_sheet->Show(productId, price, std::move(answer));
}

void StoreSheet::Show(const std::string& productId, const std::string& price, std::function<void(bool)> answer)
{
    m_answer = std::move(answer);
    GetObject().SetActive(true);
    if (m_title)
        m_title->SetText(Text(TextConfirm));
    if (m_product)
        m_product->SetText(ProductName(productId));
    if (m_price)
        m_price->SetText(price);
    if (m_buyLabel)
        m_buyLabel->SetText(Text(TextBuy));
    if (m_cancelLabel)
        m_cancelLabel->SetText(Text(TextCancel));
}

void StoreSheet::Answer(bool buy)
{
    GetObject().SetActive(false);
    // The member is emptied before the call, so a second click finds nothing to answer, and a
    // callback that shows the sheet again keeps its new question.
    if (auto answer = std::exchange(m_answer, nullptr))
        answer(buy);
}

void StoreSheet::OnRelease()
{
    // Cleared before the pending answer runs, so a callback that calls Present does not get this
    // dying sheet.
    if (s_sheet == this)
        s_sheet = nullptr;
    // A sheet gone with the scene cancels what it asked.
    if (auto answer = std::exchange(m_answer, nullptr))
        answer(false);
}

void StoreSheet::Load(const engine::TemplateFields& fields)
{
    m_title = fields.ComponentAt<engine::UILabel>("title");
    m_product = fields.ComponentAt<engine::UILabel>("product");
    m_price = fields.ComponentAt<engine::UILabel>("price");
    m_buyLabel = fields.ComponentAt<engine::UILabel>("buyLabel");
    m_cancelLabel = fields.ComponentAt<engine::UILabel>("cancelLabel");
    // Each handler copies its own yes value, because the pairs are gone by the time a button is
    // clicked.
    for (const auto& [key, yes] : {std::pair{"buy", true}, std::pair{"cancel", false}})
        if (auto* button = fields.ComponentAt<engine::UIButton>(key))
            button->AddOnClick([this, yes = yes](engine::Object&) { Answer(yes); });
}
