/*
 * Connects to the store, starts purchases and turns confirmed receipts into coins, boosters, the
 * reserve box or ad removal. OnBegin starts Co_Begin, which registers the products a frame later;
 * the store's answer sets the two static store pointers, and prices and purchases work only from
 * then on. A purchase sets the processing flag, and the store's callback clears it on success and
 * on failure. On success OnStorePurchase checks the receipt, records the transaction id, lets
 * BuyOK grant the product, saves, and only then completes the transaction. The recorded id is how
 * a repeated delivery is recognised.
 */
#include "game/services/InAppPurchaser.h"

#include "game/core/Debug.h"
#include "game/core/GameManager.h"
#include "game/core/Loading.h"
#include "game/core/PlayerAssetManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/TableDataManager.h"
#include "game/core/TimeManager.h"
#include "game/services/AdManager.h"
#include "game/services/GPGS_Manager.h"
#include "game/services/StoreSheet.h"
#include "game/ui/ShopWindow.h"
#include "game/ui/WindowManager.h"
#include "game/ui/WorldMapUI.h"

#include "engine/device/EventLog.h"
#include "engine/device/LocalStore.h"
#include "engine/io/Crypto.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Product, id and the store-table row it grants.
struct Product {
    ProductKind kind;
    const char* id;
    // Index into m_ShopList. It does not follow the number in the constant's name:
    // kProductIDConsumable_7 uses row 8, because row 7 belongs to the ad removal.
    int row;
};

constexpr std::array<Product, 11> kProducts = {{
    {ProductKind::gold_1, InAppPurchaser::kProductIDConsumable_1, 1},
    {ProductKind::gold_2, InAppPurchaser::kProductIDConsumable_2, 2},
    {ProductKind::gold_3, InAppPurchaser::kProductIDConsumable_3, 3},
    {ProductKind::gold_4, InAppPurchaser::kProductIDConsumable_4, 4},
    {ProductKind::gold_5, InAppPurchaser::kProductIDConsumable_5, 5},
    {ProductKind::gold_6, InAppPurchaser::kProductIDConsumable_6, 6},
    {ProductKind::pack_1, InAppPurchaser::kProductIDConsumable_7, 8},
    {ProductKind::pack_2, InAppPurchaser::kProductIDConsumable_8, 9},
    {ProductKind::pack_3, InAppPurchaser::kProductIDConsumable_9, 10},
    {ProductKind::free_ads, InAppPurchaser::kProductIDConsumable_free, 7},
    {ProductKind::coin_box, InAppPurchaser::kProductIDConsumable_box, 11},
}};

// Registration order of the store configuration.
constexpr std::array<const char*, 11> kRegistration = {
    InAppPurchaser::kProductIDConsumable_1, InAppPurchaser::kProductIDConsumable_2,
    InAppPurchaser::kProductIDConsumable_3, InAppPurchaser::kProductIDConsumable_4,
    InAppPurchaser::kProductIDConsumable_5, InAppPurchaser::kProductIDConsumable_6,
    InAppPurchaser::kProductIDConsumable_7, InAppPurchaser::kProductIDConsumable_8,
    InAppPurchaser::kProductIDConsumable_9, InAppPurchaser::kProductIDConsumable_box,
    InAppPurchaser::kProductIDConsumable_free};

// The result points into the constant table, so it stays valid for the whole run; null means the
// id is not in the table.
const Product* FindProduct(const std::string& id)
{
    for (const Product& p : kProducts)
        if (id == p.id)
            return &p;
    return nullptr;
}

// Preference key of a JSON array of transaction ids, oldest first.
constexpr const char* GrantedKey = "GrantedTransactions";

// The larger of a sale and a normal count: the sale value where there is one.
int Pick(int sale, int normal, bool hotTime)
{
    if (hotTime && sale > 0)
        return sale;
    // With a sale count of 5 and a normal count of 3, hot time gives 5 and other times 3. A sale
    // count of 0 falls back to 3 even in hot time, and a negative normal count gives 0.
    return normal > 0 ? normal : 0;
}

} // namespace

InAppPurchaser* InAppPurchaser::Instance() { return s_Instance; }

void InAppPurchaser::OnCreate()
{
    s_Instance = this;
}

void InAppPurchaser::OnRelease()
{
    if (m_StoreController)
        m_StoreController->Disconnect(*this);
    // Needed as well as the call above: before the store has answered, m_StoreController is still
    // null although this object is already registered as its listener.
    engine::StoreService::Get().Disconnect(*this);
    // These are static and outlive the component. Left set, they would make the next purchaser's
    // Co_Begin skip its own registration.
    m_StoreController = m_StoreExtensionProvider = nullptr;
    // A newer purchaser may already have taken the slot in its OnCreate, and it must not be
    // cleared from here.
    if (s_Instance == this)
        s_Instance = nullptr;
}

void InAppPurchaser::OnBegin()
{
    StartTask(Co_Begin());
}

engine::Task InAppPurchaser::Co_Begin()
{
    co_await engine::WaitFrame{};
    // The pointer is set only by OnStoreInitialized, so a store that is already connected is not
    // registered a second time.
    if (!m_StoreController) {
        InitializePurchasing();
        RestorePurchases();
    }
}

void InAppPurchaser::InitializePurchasing()
{
    if (IsInitialized())
        return;
    engine::StoreService& store = engine::StoreService::Get();
    // The desktop's store knows only what the shop table prices.
    if (auto* local = dynamic_cast<engine::LocalStore*>(&store)) {
        // Prices go in before Initialize below, so the catalogue is complete when the store
        // answers. For example coin_1 takes the price of row 1; a product whose row lies beyond
        // the table gets no entry.
        std::map<std::string, std::string> prices;
        const std::vector<ShopList>& rows = TableDataManager::Instance().m_ShopList;
        for (const Product& p : kProducts)
            if (p.row >= 0 && static_cast<std::size_t>(p.row) < rows.size())
                prices[p.id] = rows[static_cast<std::size_t>(p.row)].price;
        local->SetCatalogue(std::move(prices));
        local->SetSheetPresenter(StoreSheet::Present);
    }
    store.Initialize(std::vector<std::string>(kRegistration.begin(), kRegistration.end()), *this);
}

bool InAppPurchaser::IsInitialized() const
{
    return m_StoreController && m_StoreExtensionProvider;
}

std::string InAppPurchaser::LocalePrice(ProductKind kind) const
{
    if (!IsInitialized())
        return "null";
    // The text "null" covers both a store that is not ready and a product without a price, so
    // callers get something to display in either case.
    return m_StoreController->LocalizedPrice(GetProductId(kind)).value_or("null");
}

void InAppPurchaser::BuyProduct(ProductKind kind)
{
    BuyProductID(GetProductId(kind));
}

// Keeps isProcessing and the window manager's setNotAd in step. Changing the flag directly would
// leave the two different.
void InAppPurchaser::SetProcessing(bool on)
{
    isProcessing = on;
    if (WindowManager* windows = WindowManager::Instance())
        windows->setNotAd = on;
}

void InAppPurchaser::BuyProductID(const std::string& productId)
{
    // One purchase at a time: a second request is dropped silently until one of the store's
    // callbacks clears the flag.
    if (isProcessing)
        return;
    if (!IsInitialized()) {
        SetProcessing(false);
        Util::Debug::Log("BuyProductID FAIL. Not initialized.");
        return;
    }
    // Set before Purchase is called, so that an answer arriving during that call clears the flag
    // last. Set afterwards, it would stay on and block later purchases.
    SetProcessing(true);
    if (m_StoreController->IsAvailable(productId)) {
        Util::Debug::Log("Purchasing product asychronously: '" + productId + "'");
        m_StoreController->Purchase(productId);
        return;
    }
    SetProcessing(false);
    Util::Debug::Log("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
}

std::string InAppPurchaser::GetProductId(ProductKind kind)
{
    for (const Product& p : kProducts)
        if (p.kind == kind)
            return p.id;
    return "";
}

ProductKind InAppPurchaser::GetProductKind(const std::string& productId)
{
    const Product* p = FindProduct(productId);
    // A caller cannot tell an unknown id from coin_1 by this result, so OnStorePurchase and BuyOK
    // use FindProduct instead.
    return p ? p->kind : ProductKind::gold_1;
}

void InAppPurchaser::RestorePurchases()
{
    if (!IsInitialized()) {
        Util::Debug::Log("RestorePurchases FAIL. Not initialized.");
        return;
    }
    Util::Debug::Log("RestorePurchases FAIL. Not supported on this platform. Current = Linux");
}

void InAppPurchaser::OnStoreInitialized()
{
    Util::Debug::Log("OnInitialized: PASS");
    // Both pointers name the same service; IsInitialized becomes true here and nowhere else in
    // this class.
    m_StoreController = m_StoreExtensionProvider = &engine::StoreService::Get();
}

void InAppPurchaser::OnStoreInitializeFailed(const std::string& reason)
{
    // The pointers stay null, so LocalePrice keeps answering "null" and BuyProductID keeps
    // refusing.
    Util::Debug::Log("OnInitializeFailed InitializationFailureReason:" + reason);
}

std::vector<std::string> InAppPurchaser::GrantedTransactions()
{
    // Parsing runs without exceptions: damaged text yields a value that is not an array, and the
    // result is then an empty list.
    nlohmann::json list = nlohmann::json::parse(SecurityPlayerPrefs::GetString(GrantedKey, "[]"), nullptr, false);
    std::vector<std::string> ids;
    if (list.is_array())
        for (const nlohmann::json& id : list)
            if (id.is_string())
                ids.push_back(id);
    return ids;
}

// The signature is computed again from the product id and the transaction id, so a receipt in
// which either differs from what was signed does not match. With an empty key no receipt is
// accepted.
bool InAppPurchaser::ReceiptIsGenuine(const engine::StoreReceipt& receipt) const
{
    std::string key = s_receiptKey ? *s_receiptKey : engine::LocalStore::SigningKeyFromSettings();
    return !key.empty() && engine::Crypto::EqualConstantTime(
        receipt.signature, engine::LocalStore::Sign(key, receipt.productId, receipt.transactionId));
}

void InAppPurchaser::OnStorePurchase(const engine::StoreReceipt& receipt)
{
    // Comes before the checks, so each way out of this method leaves the shop able to start
    // another purchase.
    SetProcessing(false);
    if (!ReceiptIsGenuine(receipt)) {
        Util::Debug::LogError("ProcessPurchase: the receipt of " + receipt.transactionId + " for '" + receipt.productId +
                              "' is not signed by the store; nothing granted");
        return;
    }
    // A purchase may be delivered while the controller pointer is still null; the service itself
    // is used then.
    engine::StoreService& store = m_StoreController ? *m_StoreController : engine::StoreService::Get();
    std::vector<std::string> granted = GrantedTransactions();
    if (std::find(granted.begin(), granted.end(), receipt.transactionId) != granted.end()) {
        // Granted before a stop that came ahead of the store's close: close it now, grant nothing.
        store.Complete(receipt.transactionId);
        return;
    }
    // Looked up before anything is recorded. The transaction is still completed, as a later
    // delivery would find no product either.
    if (!FindProduct(receipt.productId)) {
        Util::Debug::LogError("ProcessPurchase: unknown product '" + receipt.productId + "'; nothing granted");
        store.Complete(receipt.transactionId);
        return;
    }
    // Written with the grant's own save, so the grant and its record land on disk together.
    granted.push_back(receipt.transactionId);
    // Drops the oldest ids first: with 100 remembered, adding one makes 101 and the first is
    // erased. An id that has dropped out is no longer recognised as granted.
    if (granted.size() > GrantedMemory)
        granted.erase(granted.begin(), granted.end() - static_cast<std::ptrdiff_t>(GrantedMemory));
    // Set before BuyOK, so that a save made in the course of the grant already carries the id.
    SecurityPlayerPrefs::SetString(GrantedKey, nlohmann::json(granted).dump());
    BuyOK(receipt.productId);
    if (!SecurityPlayerPrefs::Save()) {
        // Left open: the store delivers it again, and the grant is made again then.
        Util::Debug::LogError("ProcessPurchase: the grant of " + receipt.transactionId +
                              " could not be saved; the store keeps the transaction open");
        return;
    }
    engine::EventLog::Get().Record("attribution", "purchase",
        {{"product", receipt.productId}, {"transaction", receipt.transactionId}, {"restored", false}});
    // Must stay last. If the game stops between the save and this call, the next delivery finds
    // the id in the list, completes the transaction and grants nothing more.
    store.Complete(receipt.transactionId);
}

void InAppPurchaser::OnStorePurchaseFailed(const std::string& productId, const std::string& reason)
{
    SetProcessing(false);
    Util::Debug::Log("OnPurchaseFailed: FAIL. Product: '" + productId + "', PurchaseFailureReason: " + reason);
    // A failed or cancelled purchase has no later step that would take the waiting circle down.
    if (Loading* loading = Loading::Instance())
        loading->SetShow(false, LoadingType::Circle);
}

// Checks neither the receipt nor earlier grants; the caller must have done both, since each call
// grants the product again. Shop, game and map may each be missing, and the grant then goes
// straight to the wallet.
void InAppPurchaser::BuyOK(const std::string& itemid)
{
    const Product* product = FindProduct(itemid);
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    WindowManager* windows = WindowManager::Instance();
    // The shop is loaded once opened, and kept; a grant made elsewhere still refreshes it.
    ShopWindow* shop = windows ? windows->GetWindow<ShopWindow>(WindowIds::shop_window) : nullptr;
    GameManager* game = GameManager::Instance();
    const bool onMap = game && game->GetGameState() == GAMESTATE::WorldMap && WorldMapUI::instance;
    if (itemid == kProductIDConsumable_box) {
        wallet.UpdateReservesCoin(0, true);
        // Exactly one branch runs, so the box is credited once: through the map's gold display
        // when the map is showing, else directly.
        if (onMap)
            WorldMapUI::instance->GoldSetting(wallet.RESERVES_COIN_MAX);
        else
            wallet.AddCoin(wallet.RESERVES_COIN_MAX, true);
    }
    if (itemid == kProductIDConsumable_free) {
        if (game)
            game->m_GameData.AdsFreeChk = true;
        // Written even when there is no GameManager, so ad removal does not depend on m_GameData
        // alone.
        SecurityPlayerPrefs::SetInt("addfreechk", 1);
        if (AdManager* ads = AdManager::Instance())
            ads->BannerDestory();
        if (WorldMapUI::instance)
            WorldMapUI::instance->UpdateAdRemoveBtn();
        if (shop)
            shop->RestoreSetting();
    }
    const std::vector<ShopList>& rows = TableDataManager::Instance().m_ShopList;
    // Runs for the box and the ad removal too, so coins or boosters entered in rows 11 and 7 are
    // granted on top of the effects above. A row beyond the table grants nothing here.
    if (product && static_cast<std::size_t>(product->row) < rows.size()) {
        const ShopList& row = rows[static_cast<std::size_t>(product->row)];
        TimeManager* clock = TimeManager::Instance();
        bool hot = clock && clock->IsHotTime();
        // With gold 1000 and salegold 1500, hot time gives 1500 and other times 1000; a salegold
        // of 0 gives 1000 at any time. Without a TimeManager it is never hot time.
        int coins = hot && row.salegold > 0 ? row.salegold : std::max(row.gold, 0);
        if (coins > 0) {
            if (shop)
                shop->GoldSetting(coins);
            else
                wallet.AddCoin(coins, true);
        }
        // The position in this array is the item number passed to AddItem: item1 is 0, item2 is 1
        // and item3 is 2. Reordering the pairs would hand out the wrong boosters.
        const std::array<std::pair<int, int>, 3> boosters = {
            {{row.saleitem1, row.item1}, {row.saleitem2, row.item2}, {row.saleitem3, row.item3}}};
        for (std::size_t i = 0; i < boosters.size(); ++i)
            if (int n = Pick(boosters[i].first, boosters[i].second, hot); n > 0)
                wallet.AddItem(static_cast<int>(i), n);
        if (shop)
            shop->UpdateItemCount();
    }
    // Notices are switched off for this cloud save, as the player did not ask for it.
    if (GPGS_Manager* games = GPGS_Manager::Instance())
        games->OpenSavedGame(GPGS_Manager::SaveName, SaveGameType::Save, false, true, LoadingType::Circle);
}
