/*
 * Runs purchases through the local store and checks what its listener hears and when. The store
 * puts its answers in the shared ServiceQueue, and nothing reaches the listener until Deliver is
 * called, which stands for a later frame. Paid transactions are kept in a journal file until they
 * are completed, so opening a second store on the same file acts as a new run of the game. The
 * fixture holds the journal path and the listener, both of which outlast the stores the tests
 * open.
 */
#include "engine/device/LocalStore.h"
#include "engine/device/ServiceQueue.h"
#include "engine/io/Files.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::LocalStore;
using engine::ServiceQueue;
using engine::StoreReceipt;

namespace {

const std::string kKey = "receipt-key-for-tests";

// Hears the store and writes down what it heard, in order.
struct Listener : engine::StoreListener {
    std::vector<std::string> heard;
    std::vector<StoreReceipt> receipts;
    void OnStoreInitialized() override { heard.push_back("ready"); }
    void OnStoreInitializeFailed(const std::string& reason) override { heard.push_back("no store: " + reason); }
    void OnStorePurchase(const StoreReceipt& receipt) override
    {
        heard.push_back("paid " + receipt.productId);
        receipts.push_back(receipt);
    }
    void OnStorePurchaseFailed(const std::string& productId, const std::string& reason) override
    {
        heard.push_back("failed " + productId + ": " + reason);
    }
};

class LocalStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The queue is shared by the whole process, so answers left by an earlier test are thrown
        // away before this one starts.
        ServiceQueue::Clear();
        journal = testing_support::ScratchFolder() / "store.json";
    }
    void TearDown() override { ServiceQueue::Clear(); }

    // Opens a store on the fixture's journal and delivers once, so the listener has heard "ready",
    // and any purchase still open in the journal, before the test goes on.
    std::unique_ptr<LocalStore> Open(const std::string& key = kKey)
    {
        auto store = std::make_unique<LocalStore>(journal, key);
        store->SetCatalogue({{"coin_1", "$0.99"}, {"coin_2", "$2.99"}});
        // "unpriced" is asked for here but has no entry in the catalogue, which gives the tests a
        // product that is known but cannot be bought.
        store->Initialize({"coin_1", "coin_2", "unpriced"}, listener);
        ServiceQueue::Deliver();
        return store;
    }

    std::filesystem::path journal;
    // Stores keep hearing through this one object. Tests empty it by assigning a new value, which
    // leaves its address as it was.
    Listener listener;
};

TEST_F(LocalStoreTest, EachOutcomeReachesTheListenerOnALaterFrame)
{
    // One purchase: the outcome the store is told to produce, the product asked for, and the
    // single line the listener should hear.
    struct Case {
        LocalStore::Outcome outcome;
        std::string product;
        std::string heard;
    };
    // The last two rows ask for Bought and still fail: a product without a price or outside the
    // catalogue is refused whatever the outcome.
    const Case cases[] = {
        {LocalStore::Outcome::Bought, "coin_1", "paid coin_1"},
        {LocalStore::Outcome::Cancelled, "coin_1", "failed coin_1: UserCancelled"},
        {LocalStore::Outcome::Failed, "coin_2", "failed coin_2: PaymentDeclined"},
        {LocalStore::Outcome::Bought, "unpriced", "failed unpriced: ProductUnavailable"},
        {LocalStore::Outcome::Bought, "unknown", "failed unknown: ProductUnavailable"},
    };
    auto store = Open();
    ASSERT_EQ(listener.heard, std::vector<std::string>{"ready"});
    for (const Case& c : cases) {
        listener.heard.clear();
        store->SetOutcome(c.outcome);
        store->Purchase(c.product);
        // The purchase must return before the listener is told, so a caller is never called back
        // in the middle of its own call.
        EXPECT_TRUE(listener.heard.empty()) << c.heard << ": told inside the call";
        ServiceQueue::Deliver();
        EXPECT_EQ(listener.heard, std::vector<std::string>{c.heard});
    }
    EXPECT_EQ(store->LocalizedPrice("coin_2"), "$2.99");
    EXPECT_EQ(store->LocalizedPrice("unknown"), std::nullopt);
}

TEST_F(LocalStoreTest, APaidPurchaseIsSignedAndDeliveredAgainUntilCompleted)
{
    auto store = Open();
    store->SetOutcome(LocalStore::Outcome::Bought);
    store->Purchase("coin_2");
    ServiceQueue::Deliver();
    ASSERT_EQ(listener.receipts.size(), 1u);
    // A copy, since the listener and its receipts are emptied below while the transaction id is
    // still needed.
    const StoreReceipt paid = listener.receipts[0];
    EXPECT_EQ(paid.signature, LocalStore::Sign(kKey, "coin_2", paid.transactionId));
    // The signature covers the product, so a receipt for coin_2 cannot pass as one for coin_1 with
    // the same transaction.
    EXPECT_NE(paid.signature, LocalStore::Sign(kKey, "coin_1", paid.transactionId));

    // A new run finds the open transaction in the journal and hands it over again.
    store.reset();
    listener = {};
    store = Open();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"ready", "paid coin_2"}));
    ASSERT_EQ(listener.receipts.size(), 1u);
    // The same transaction id comes back, which lets the game recognise a purchase it has seen
    // before.
    EXPECT_EQ(listener.receipts[0].transactionId, paid.transactionId);

    // Completing closes the transaction in the journal, so the next run hears "ready" and nothing
    // more.
    store->Complete(paid.transactionId);
    store.reset();
    listener = {};
    store = Open();
    EXPECT_EQ(listener.heard, std::vector<std::string>{"ready"});
}

TEST_F(LocalStoreTest, TheSheetPendingPaymentsAndAMissingKey)
{
    auto store = Open();
    std::function<void(bool)> answer;
    // Stands in for the player: it shows nothing and keeps the callback, so the test decides when
    // the sheet is answered. Its expectations accept coin_1 alone, so any other product reaching
    // the sheet fails the test.
    store->SetSheetPresenter([&](const std::string& product, const std::string& price, std::function<void(bool)> a) {
        EXPECT_EQ(product, "coin_1");
        EXPECT_EQ(price, "$0.99");
        answer = std::move(a);
    });
    store->Purchase("coin_1");
    store->Purchase("coin_2");  // one sheet at a time
    ServiceQueue::Deliver();
    // Lines pile up during this test, so back() is used to look at the newest one.
    EXPECT_EQ(listener.heard.back(), "failed coin_2: ExistingPurchasePending");
    // Answering false counts as a cancel and closes the sheet, so the next purchase is free to
    // open it again.
    answer(false);
    ServiceQueue::Deliver();
    EXPECT_EQ(listener.heard.back(), "failed coin_1: UserCancelled");
    store->Purchase("coin_1");
    answer(true);
    ServiceQueue::Deliver();
    EXPECT_EQ(listener.heard.back(), "paid coin_1");

    // With an outcome set the store goes by it and does not show the sheet, whose presenter would
    // fail on coin_2.
    store->SetOutcome(LocalStore::Outcome::Pending);
    store->Purchase("coin_2");
    ServiceQueue::Deliver();
    // A pending payment tells the listener nothing, so the newest line is still the earlier one.
    // The news comes after ApprovePending and another delivery.
    EXPECT_EQ(listener.heard.back(), "paid coin_1");
    store->ApprovePending();
    ServiceQueue::Deliver();
    EXPECT_EQ(listener.heard.back(), "paid coin_2");

    auto keyless = Open("");
    keyless->SetOutcome(LocalStore::Outcome::Bought);
    keyless->Purchase("coin_1");
    ServiceQueue::Deliver();
    EXPECT_EQ(listener.heard.back(), "failed coin_1: PurchasingUnavailable");
}

TEST_F(LocalStoreTest, ADamagedJournalOrAFailedStartGivesACleanStore)
{
    // The text breaks off before its brackets are closed, and the product is a number rather than
    // a name. The store must start with no open transactions instead of failing.
    ASSERT_TRUE(engine::Files::WriteBytes(journal, "{\"open\": [{\"product\": 3}"));
    auto store = Open();
    EXPECT_TRUE(store->OpenTransactions().empty());
    EXPECT_EQ(listener.heard, std::vector<std::string>{"ready"});

    listener = {};
    LocalStore failing(journal, kKey);
    // Has to be set before Initialize, which is the call that reads it.
    failing.SetInitializeFails(true);
    failing.Initialize({"coin_1"}, listener);
    ServiceQueue::Deliver();
    EXPECT_EQ(listener.heard, std::vector<std::string>{"no store: PurchasingUnavailable"});
    EXPECT_FALSE(failing.IsAvailable("coin_1"));

    // A store gone before its answers arrive tells nobody.
    auto gone = std::make_unique<LocalStore>(journal, kKey);
    gone->Initialize({"coin_1"}, listener);
    // The store goes while its answer is still queued, so the later Deliver must neither reach
    // into it nor call the listener.
    gone.reset();
    listener = {};
    ServiceQueue::Deliver();
    EXPECT_TRUE(listener.heard.empty());
}

} // namespace
