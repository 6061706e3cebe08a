/*
 * Sells products from a catalogue and reports each outcome to a single listener through queued
 * calls. Purchase checks that a sale is possible, then a preset outcome or the sheet's answer
 * leads to Pay or Fail. Pay signs a receipt, adds it to the open list and saves the journal before
 * queueing delivery. Complete takes the receipt off both. Whatever is still open is loaded by the
 * constructor and delivered again after a successful Initialize.
 */
#include "engine/device/LocalStore.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/ServiceQueue.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <random>

namespace engine {

namespace {

// Unique across runs and machines, like a store's order numbers.
std::string NewTransactionId()
{
    // Four 32-bit words make 16 random bytes, which come out as 32 hex digits.
    std::random_device device;
    std::string bytes;
    for (int i = 0; i < 4; ++i) {
        std::uint32_t word = device();
        bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
    }
    return Crypto::ToHex(bytes);
}

} // namespace

LocalStore::LocalStore(std::filesystem::path journal, std::string signingKey)
    : m_journal(std::move(journal)), m_key(std::move(signingKey))
{
    // Loaded at construction, so OpenTransactions already shows earlier unfinished purchases
    // before Initialize is called.
    LoadJournal();
}

LocalStore::LocalStore() : LocalStore(Device::DataFolder() / "store_transactions.json", SigningKeyFromSettings()) {}

std::string LocalStore::Sign(const std::string& key, const std::string& productId, const std::string& transactionId)
{
    // The newline marks where the product ends: without it, "ab" with "c" and "a" with "bc" would
    // sign the same text.
    return Crypto::HmacSha256Hex(key, productId + "\n" + transactionId);
}

std::string LocalStore::SigningKeyFromSettings()
{
    std::optional<SettingsFile> settings = SettingsFile::FromEnvironment();
    // Missing settings and a missing entry both end as an empty key, which Purchase refuses to
    // sell with.
    std::optional<std::string> key = settings ? settings->Get("store_receipt_key") : std::nullopt;
    return key.value_or("");
}

void LocalStore::SetCatalogue(std::map<std::string, std::string> prices)
{
    m_catalogue = std::move(prices);
}

void LocalStore::Initialize(const std::vector<std::string>& productIds, StoreListener& listener)
{
    // Only the address is kept, so the listener must stay alive until it calls Disconnect or
    // another one takes its place.
    m_listener = &listener;
    m_registered = productIds;
    Later([this] {
        if (!m_listener)
            return;
        // Read when the queued call runs, so SetInitializeFails still counts if called after
        // Initialize but before that.
        if (m_initializeFails) {
            m_listener->OnStoreInitializeFailed("PurchasingUnavailable");
            return;
        }
        // Set before the listener is told, so it can already see products as available from inside
        // OnStoreInitialized.
        m_initialized = true;
        m_listener->OnStoreInitialized();
        // Paid before the last stop and never completed: the game decides whether it was granted.
        for (const StoreReceipt& receipt : std::vector<StoreReceipt>(m_open))
            m_listener->OnStorePurchase(receipt);
    });
}

std::optional<std::string> LocalStore::LocalizedPrice(const std::string& productId) const
{
    // A price needs both: the product was named in Initialize and the catalogue has it. This does
    // not depend on initialization having finished; IsAvailable adds that condition.
    if (std::find(m_registered.begin(), m_registered.end(), productId) == m_registered.end())
        return std::nullopt;
    auto found = m_catalogue.find(productId);
    if (found == m_catalogue.end())
        return std::nullopt;
    return found->second;
}

bool LocalStore::IsAvailable(const std::string& productId) const
{
    return m_initialized && LocalizedPrice(productId).has_value();
}

void LocalStore::Purchase(const std::string& productId)
{
    if (!IsAvailable(productId))
        return Fail(productId, "ProductUnavailable");
    if (m_key.empty()) {
        Log::EngineError("store: no store_receipt_key in the settings; nothing can be sold");
        return Fail(productId, "PurchasingUnavailable");
    }
    // Tested before the outcome, so even a preset Bought is refused while a sheet waits for its
    // answer.
    if (m_sheetOpen)
        return Fail(productId, "ExistingPurchasePending");
    switch (m_outcome) {
    case Outcome::Bought: return Pay(productId);
    case Outcome::Cancelled: return Fail(productId, "UserCancelled");
    case Outcome::Failed: return Fail(productId, "PaymentDeclined");
    // The listener hears nothing about this purchase until ApprovePending pays it.
    case Outcome::Pending: m_pending.push_back(productId); return;
    case Outcome::Ask: break;
    }
    // With nobody to show a sheet, Ask counts as a yes.
    if (!m_presenter)
        return Pay(productId);
    // Must be set before the presenter is called: it may answer at once, and setting the flag
    // afterwards would leave it stuck on true and block later purchases.
    m_sheetOpen = true;
    // The sheet may answer after this store is gone (a scene torn down with it open).
    std::weak_ptr<int> alive = m_life;
    // The price can be dereferenced because IsAvailable above has already found one.
    m_presenter(productId, *LocalizedPrice(productId), [this, alive, productId](bool buy) {
        if (alive.expired())
            return;
        m_sheetOpen = false;
        if (buy)
            Pay(productId);
        else
            Fail(productId, "UserCancelled");
    });
}

void LocalStore::ApprovePending()
{
    std::vector<std::string> pending;
    // Emptying the member first means a second call cannot pay the same purchases again.
    pending.swap(m_pending);
    for (const std::string& productId : pending)
        Pay(productId);
}

void LocalStore::Pay(const std::string& productId)
{
    // The signature is left blank here because it covers the transaction id, which is only created
    // on this line.
    StoreReceipt receipt{productId, NewTransactionId(), {}};
    receipt.signature = Sign(m_key, receipt.productId, receipt.transactionId);
    m_open.push_back(receipt);
    // On disk before anyone hears of it, so a stop from here on delivers it again.
    if (!SaveJournal())
        Log::EngineError("store: the transaction journal could not be written; " + receipt.transactionId +
                         " is delivered this run only");
    Later([this, receipt] {
        // The listener is looked up at delivery time. If it has disconnected by then, the receipt
        // stays in m_open and the next successful Initialize delivers it.
        if (m_listener)
            m_listener->OnStorePurchase(receipt);
    });
}

void LocalStore::Fail(const std::string& productId, const std::string& reason)
{
    Later([this, productId, reason] {
        if (m_listener)
            m_listener->OnStorePurchaseFailed(productId, reason);
    });
}

void LocalStore::Disconnect(StoreListener& listener)
{
    // Only the current listener can detach itself, so a late call from a replaced one does not cut
    // off its successor.
    if (m_listener == &listener)
        m_listener = nullptr;
}

void LocalStore::Later(std::function<void()> call)
{
    // The queue can outlive the store. m_life is destroyed with the store, so the weak pointer
    // expires and the call, which uses the store's pointer, is skipped.
    ServiceQueue::Post([life = std::weak_ptr<int>(m_life), call = std::move(call)] {
        if (!life.expired())
            call();
    });
}

void LocalStore::Complete(const std::string& transactionId)
{
    // A listener may call this from inside OnStorePurchase: the redelivery loop in Initialize
    // walks a copy of m_open, so erasing here does not upset it.
    auto open = std::remove_if(m_open.begin(), m_open.end(),
        [&](const StoreReceipt& r) { return r.transactionId == transactionId; });
    // An unknown or already completed id changes nothing and saves a write.
    if (open == m_open.end())
        return;
    m_open.erase(open, m_open.end());
    SaveJournal();
}

void LocalStore::LoadJournal()
{
    // No journal is the normal state of a first start, so it passes without an error.
    if (!std::filesystem::exists(m_journal))
        return;
    std::optional<std::string> text = Files::ReadText(m_journal);
    // With exceptions off, bad JSON gives a discarded value and unreadable text gives null.
    // Neither is an object, so both reach the damage report below.
    nlohmann::json json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!json.is_object() || !json.contains("open") || !json["open"].is_array()) {
        Log::EngineError("store: " + m_journal.string() + " is damaged; its open transactions are lost");
        return;
    }
    for (const nlohmann::json& entry : json["open"]) {
        // An absent field is read as null and fails the string test, so an incomplete entry is
        // skipped without losing the rest.
        if (!entry.is_object() || !entry.value("product", nlohmann::json()).is_string() ||
            !entry.value("transaction", nlohmann::json()).is_string() ||
            !entry.value("signature", nlohmann::json()).is_string())
            continue;
        m_open.push_back({entry["product"], entry["transaction"], entry["signature"]});
    }
}

bool LocalStore::SaveJournal() const
{
    nlohmann::json open = nlohmann::json::array();
    for (const StoreReceipt& r : m_open)
        open.push_back({{"product", r.productId}, {"transaction", r.transactionId}, {"signature", r.signature}});
    return Files::WriteAtomic(m_journal, nlohmann::json{{"open", open}}.dump(1));
}

} // namespace engine
