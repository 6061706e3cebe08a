#pragma once

#include "engine/device/StoreService.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

namespace engine {

// The store's stand-in on the desktop. Prices come from its catalogue; the player answers a
// sheet (or a set outcome decides); every paid purchase gets a signed receipt and stays in a
// journal in the data folder until the game completes it, so one paid during a crash is
// delivered again at the next start.
class LocalStore : public StoreService {
public:
    // How a purchase ends: asked on the sheet, or decided without asking.
    enum class Outcome { Ask, Bought, Cancelled, Failed, Pending };
    // Shows the sheet for a product and its price; answer(true) buys, answer(false) cancels.
    using SheetPresenter = std::function<void(const std::string& productId, const std::string& price,
        std::function<void(bool buy)> answer)>;

    // journal: where open transactions are kept; signingKey: the receipts' key (empty: the
    // store cannot sell).
    LocalStore(std::filesystem::path journal, std::string signingKey);
    // The player's store: its journal in the data folder, its key from the settings.
    LocalStore();

    // The products the store sells, with their price texts.
    void SetCatalogue(std::map<std::string, std::string> prices);
    void SetOutcome(Outcome outcome) { m_outcome = outcome; }
    void SetInitializeFails(bool fails) { m_initializeFails = fails; }
    void SetSheetPresenter(SheetPresenter presenter) { m_presenter = std::move(presenter); }
    // Pays the purchases left pending.
    void ApprovePending();
    // Transactions paid and not yet completed.
    const std::vector<StoreReceipt>& OpenTransactions() const { return m_open; }

    // The signature of a receipt under a key.
    static std::string Sign(const std::string& key, const std::string& productId, const std::string& transactionId);
    // The key receipts are signed with: the "store_receipt_key" setting; empty when missing.
    static std::string SigningKeyFromSettings();

    void Initialize(const std::vector<std::string>& productIds, StoreListener& listener) override;
    void Disconnect(StoreListener& listener) override;
    bool IsInitialized() const override { return m_initialized; }
    std::optional<std::string> LocalizedPrice(const std::string& productId) const override;
    bool IsAvailable(const std::string& productId) const override;
    void Purchase(const std::string& productId) override;
    void Complete(const std::string& transactionId) override;

private:
    void Pay(const std::string& productId);
    void Fail(const std::string& productId, const std::string& reason);
    void LoadJournal();
    // Queues a call for a later frame that is dropped when this store is gone by then.
    void Later(std::function<void()> call);
    bool SaveJournal() const;

    std::filesystem::path m_journal;
    std::string m_key;
    std::map<std::string, std::string> m_catalogue;
    std::vector<std::string> m_registered;
    std::vector<StoreReceipt> m_open;
    std::vector<std::string> m_pending;
    StoreListener* m_listener = nullptr;
    SheetPresenter m_presenter;
    Outcome m_outcome = Outcome::Ask;
    bool m_initialized = false;
    bool m_initializeFails = false;
    bool m_sheetOpen = false;
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};

} // namespace engine
