#pragma once

#include "game/core/AppEnums.h"

#include "engine/core/Component.h"
#include "engine/device/StoreService.h"
#include "engine/task/Task.h"

#include <optional>
#include <string>
#include <vector>

// The game's side of the app store: registers the eleven products, gives the shop their
// prices, starts purchases and grants what a confirmed product's store-table row holds.
// A grant happens once per paid transaction: the receipt must carry the store's signature,
// and the transaction is written to disk as granted together with the grant, before the
// store is told to close it.
class InAppPurchaser : public engine::Component, public engine::StoreListener {
public:
    static constexpr const char* kProductIDConsumable_1 = "coin_1";
    static constexpr const char* kProductIDConsumable_2 = "coin_2";
    static constexpr const char* kProductIDConsumable_3 = "coin_3";
    static constexpr const char* kProductIDConsumable_4 = "coin_4";
    static constexpr const char* kProductIDConsumable_5 = "coin_5";
    static constexpr const char* kProductIDConsumable_6 = "coin_6";
    static constexpr const char* kProductIDConsumable_7 = "pack_1";
    static constexpr const char* kProductIDConsumable_8 = "pack_2";
    static constexpr const char* kProductIDConsumable_9 = "pack_3";
    static constexpr const char* kProductIDConsumable_box = "coin_box";
    static constexpr const char* kProductIDConsumable_free = "ads_free";

    // How many granted transaction ids are remembered.
    static constexpr std::size_t GrantedMemory = 100;

    // The purchaser of the game scene, or none.
    static InAppPurchaser* Instance();

    // The store's controller and extension access, set when the store is initialised.
    static inline engine::StoreService* m_StoreController = nullptr;
    static inline engine::StoreService* m_StoreExtensionProvider = nullptr;
    // A purchase is under way.
    bool isProcessing = false;

    // Registers the products with the store, once.
    void InitializePurchasing();
    bool IsInitialized() const;
    // The store's price text of a product; "null" while the store is not initialised.
    std::string LocalePrice(ProductKind kind) const;
    // Starts the purchase of a product.
    void BuyProduct(ProductKind kind);
    void BuyProductID(const std::string& productId);
    // Product ids both ways; an unknown kind gives "", an unknown id gold_1.
    static std::string GetProductId(ProductKind kind);
    static ProductKind GetProductKind(const std::string& productId);
    // Restoring exists only on other platforms; logged here.
    void RestorePurchases();
    // Grants a confirmed product: its store-table row, and the reserve box or ad removal.
    void BuyOK(const std::string& itemid);
    // The key receipts are checked with (the store's signing setting unless set).
    static void SetReceiptKey(std::optional<std::string> key) { s_receiptKey = std::move(key); }

    void OnStoreInitialized() override;
    void OnStoreInitializeFailed(const std::string& reason) override;
    void OnStorePurchase(const engine::StoreReceipt& receipt) override;
    void OnStorePurchaseFailed(const std::string& productId, const std::string& reason) override;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnRelease() override;

private:
    engine::Task Co_Begin();
    void SetProcessing(bool on);
    bool ReceiptIsGenuine(const engine::StoreReceipt& receipt) const;
    static std::vector<std::string> GrantedTransactions();

    static inline InAppPurchaser* s_Instance = nullptr;
    static inline std::optional<std::string> s_receiptKey;
};
