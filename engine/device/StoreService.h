#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Proof of one paid purchase: the store signs the product and the transaction.
struct StoreReceipt {
    std::string productId;
    std::string transactionId;
    std::string signature;
};

// What the store tells the game; always on a later frame, on the main thread.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnStoreInitialized() = 0;
    virtual void OnStoreInitializeFailed(const std::string& reason) = 0;
    // A paid purchase. It comes again at every start until the game completes it.
    virtual void OnStorePurchase(const StoreReceipt& receipt) = 0;
    virtual void OnStorePurchaseFailed(const std::string& productId, const std::string& reason) = 0;
};

// The app store's purchase service.
class StoreService {
public:
    virtual ~StoreService() = default;

    // Registers the products and connects; the listener hears the outcome.
    virtual void Initialize(const std::vector<std::string>& productIds, StoreListener& listener) = 0;
    // Stops telling this listener anything (it is going away).
    virtual void Disconnect(StoreListener& listener) = 0;
    // True once the store answered the initialisation.
    virtual bool IsInitialized() const = 0;
    // The price of a registered product as the player's store shows it; none for others.
    virtual std::optional<std::string> LocalizedPrice(const std::string& productId) const = 0;
    // Whether a registered product can be bought now.
    virtual bool IsAvailable(const std::string& productId) const = 0;
    // Starts the store's purchase of a product.
    virtual void Purchase(const std::string& productId) = 0;
    // Closes a transaction the game has granted, so it is not delivered again.
    virtual void Complete(const std::string& transactionId) = 0;

    // The store of the run (the local stand-in until one is set).
    static StoreService& Get();
    // Replaces the store of the run; returns the previous one.
    static std::unique_ptr<StoreService> Set(std::unique_ptr<StoreService> store);
};

} // namespace engine
