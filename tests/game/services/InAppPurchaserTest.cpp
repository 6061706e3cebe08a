/*
 * Runs purchases from the tap to the coins in the wallet, using the shipped store table and a
 * local store that keeps its transactions in a journal file. Buying queues a store answer, a later
 * frame delivers it, and the purchaser checks the receipt, grants the row's goods and closes the
 * transaction. PurchaseRun sets up and takes down the global services involved, so one run must
 * end before another starts in the same process. The folder outlives a run, which lets the last
 * test kill a process and see what the next one recovers.
 */
#include "game/core/GameData.h"
#include "game/core/PlayerAssetManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/TableDataManager.h"
#include "game/core/TimeManager.h"
#include "game/services/InAppPurchaser.h"

#include "engine/device/DeviceClock.h"
#include "engine/device/SntpClient.h"
#include "engine/device/LocalStore.h"
#include "engine/device/ServiceQueue.h"
#include "engine/io/Files.h"

#include "tests/support/EngineHarness.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::LocalStore;

namespace {

// Fixed values, so a second run on the same folder can read the preferences the first one wrote.
const SecurityPlayerPrefs::Secrets kSecrets{"shopkeyphrase0123456789abcdefgh", "ShopValuePhrase0123456789abcdefghijklm", "sh0pSalt"};
// The local store signs with this key and the purchaser verifies with it; the two must match for a
// receipt to be granted.
const std::string kKey = "receipt-key-for-tests";

// One run of the game as far as buying goes: the store file, the wallet, the shipped store
// table, the store stand-in with its journal and the purchaser.
struct PurchaseRun {
    // The purchaser comes last because it needs the preferences, wallet, table, store and receipt
    // key in place. The three frames cover its start-up and the delivery of transactions left open
    // by an earlier run, so a new run's coins are final when the constructor returns.
    explicit PurchaseRun(const fs::path& folder)
    {
        SecurityPlayerPrefs::Init(kSecrets, folder / "preferences.json");
        data.LoadData_PlayerPrefs(false);
        PlayerAssetManager::Instance().SetGameDataSource([this] { return &data; });
        TableDataManager& tables = TableDataManager::Instance();
        // Answers for the store table alone and gives nothing for any other path.
        tables.SetTextSource([](const std::string& path) -> std::optional<std::string> {
            if (path != "Table/5_store")
                return std::nullopt;
            return engine::Files::ReadText(fs::path(THREEMATCH_TEST_DATA) / ".." / ".." / "assets" / "tables" / "5_store.txt");
        });
        tables.Load_Shop();
        auto local = std::make_unique<LocalStore>(folder / "store.json", kKey);
        // StoreService takes ownership on the next line; this pointer stays usable until the
        // destructor sets another store.
        store = local.get();
        engine::StoreService::Set(std::move(local));
        InAppPurchaser::SetReceiptKey(kKey);
        purchaser = &h.Create("purchaser").AddComponent<InAppPurchaser>();
        Frames(3);
    }
    // Undoes the setup while the members still exist. The purchaser goes first and gets a frame to
    // be destroyed, then queued answers are dropped so none arrives after it, and the wallet lets
    // go of the data before that is destroyed.
    ~PurchaseRun()
    {
        purchaser->GetObject().Destroy();
        h.Step();
        engine::ServiceQueue::Clear();
        engine::StoreService::Set(nullptr);
        InAppPurchaser::SetReceiptKey(std::nullopt);
        PlayerAssetManager::Instance().SetGameDataSource(nullptr);
        SecurityPlayerPrefs::Shutdown();
    }
    // Delivers queued store answers before stepping the scene, so an answer is handled ahead of
    // that frame's updates.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            engine::ServiceQueue::Deliver();
            h.Step();
        }
    }
    int Coins() const { return data.MyGold; }
    std::vector<int> Boosters() const { return data.MyItemCnt; }

    // Declared first and therefore destroyed last, after the game data.
    EngineHarness h;
    GameData data;
    LocalStore* store = nullptr;
    InAppPurchaser* purchaser = nullptr;
};

class InAppPurchaserTest : public testing::Test {
protected:
    // A folder per test keeps journals and preferences apart between tests, while runs within one
    // test share them.
    void SetUp() override { folder = testing_support::ScratchFolder(); }
    fs::path folder;
};

TEST_F(InAppPurchaserTest, EachProductGrantsItsStoreRowOnce)
{
    struct Case {
        ProductKind kind;
        int coins;
        std::vector<int> boosters;
    };
    // Rows 1-6 coins, 8-10 packs; ad removal's row 7 and the box's row 11 hold nothing more.
    const Case cases[] = {
        {ProductKind::gold_1, 1000, {0, 0, 0}},     {ProductKind::gold_2, 3300, {0, 0, 0}},
        {ProductKind::gold_3, 6000, {0, 0, 0}},     {ProductKind::gold_4, 13000, {0, 0, 0}},
        {ProductKind::gold_5, 28000, {0, 0, 0}},    {ProductKind::gold_6, 75000, {0, 0, 0}},
        {ProductKind::pack_1, 2000, {2, 2, 2}},     {ProductKind::pack_2, 5000, {5, 5, 5}},
        {ProductKind::pack_3, 12000, {10, 10, 10}}, {ProductKind::free_ads, 0, {0, 0, 0}},
        {ProductKind::coin_box, 4000, {0, 0, 0}},
    };
    PurchaseRun run(folder);
    run.store->SetOutcome(LocalStore::Outcome::Bought);
    ASSERT_TRUE(run.purchaser->IsInitialized());
    for (const Case& c : cases) {
        // The wallet keeps growing through the loop, so each product is judged by its difference
        // from here.
        int coins = run.Coins();
        std::vector<int> boosters = run.Boosters();
        // Set before each purchase to show what the coin box does with it: the reserve drops to 0
        // while the wallet gains 4000, not 5234.
        run.data.MyReservesGold = 1234;
        run.purchaser->BuyProduct(c.kind);
        EXPECT_TRUE(run.purchaser->isProcessing);
        run.Frames(2);
        EXPECT_FALSE(run.purchaser->isProcessing);
        EXPECT_EQ(run.Coins() - coins, c.coins) << InAppPurchaser::GetProductId(c.kind);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(run.Boosters()[i] - boosters[i], c.boosters[i]) << InAppPurchaser::GetProductId(c.kind);
        if (c.kind == ProductKind::coin_box)
            EXPECT_EQ(run.data.MyReservesGold, 0);
        // An open transaction would be delivered again at the next start, so each grant must also
        // close its own.
        EXPECT_TRUE(run.store->OpenTransactions().empty());
    }
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("addfreechk", 0), 1);
    EXPECT_EQ(run.purchaser->LocalePrice(ProductKind::pack_2), "$6.99");
}

TEST_F(InAppPurchaserTest, HotTimeGrantsTheSaleValuesWhereARowHasThem)
{
    using namespace std::chrono;
    // With no offset, the 11:30 set below is also the local time that the sale hours are compared
    // with.
    engine::DeviceClock::SetLocalOffsetOverride(seconds(0));
    engine::DeviceClock::SetNowOverride([] { return sys_days(year(2026) / 12 / 29) + hours(11) + minutes(30); });
    {
        PurchaseRun run(folder);
        run.h.Create("clock").AddComponent<TimeManager>();
        run.store->SetOutcome(LocalStore::Outcome::Bought);
        const std::vector<int> before = run.Boosters();
        run.purchaser->BuyProduct(ProductKind::gold_1);
        run.Frames(2);
        // The sale raises 1000 coins to 1200; the pack below goes from 2000 to 2400 coins and from
        // 2 to 3 of each booster.
        EXPECT_EQ(run.Coins(), 1200);
        run.purchaser->BuyProduct(ProductKind::pack_1);
        run.Frames(2);
        EXPECT_EQ(run.Coins(), 1200 + 2400);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(run.Boosters()[i] - before[i], 3);
    }
    engine::DeviceClock::SetNowOverride(nullptr);
    engine::DeviceClock::SetLocalOffsetOverride(std::nullopt);
}

TEST_F(InAppPurchaserTest, NothingIsGrantedForCancelsFailuresForgeriesReplaysOrUnknownProducts)
{
    PurchaseRun run(folder);
    for (LocalStore::Outcome outcome : {LocalStore::Outcome::Cancelled, LocalStore::Outcome::Failed}) {
        run.store->SetOutcome(outcome);
        run.purchaser->BuyProduct(ProductKind::gold_1);
        run.Frames(2);
        EXPECT_FALSE(run.purchaser->isProcessing);
        EXPECT_EQ(run.Coins(), 0);
    }

    // A pending payment blocks a second tap, then grants when it clears.
    run.store->SetOutcome(LocalStore::Outcome::Pending);
    run.purchaser->BuyProduct(ProductKind::gold_1);
    // This tap would be worth 75,000 coins; the total of 1000 after approval shows it was dropped
    // and not queued.
    run.purchaser->BuyProduct(ProductKind::gold_6);
    run.Frames(2);
    EXPECT_TRUE(run.purchaser->isProcessing);
    run.store->ApprovePending();
    run.Frames(2);
    EXPECT_EQ(run.Coins(), 1000);

    // The same genuine receipt twice, forged receipts, a product we do not sell.
    const engine::StoreReceipt genuine{"coin_2", "t-42", LocalStore::Sign(kKey, "coin_2", "t-42")};
    run.purchaser->OnStorePurchase(genuine);
    EXPECT_EQ(run.Coins(), 4300);
    // The repeat is caught although its signature is valid, because t-42 has already been granted.
    // The next three fail on a malformed signature, a different key, and a signature moved to
    // another product and transaction; the last is properly signed but names no product on sale.
    run.purchaser->OnStorePurchase(genuine);
    run.purchaser->OnStorePurchase({"coin_6", "forged", "0123"});
    run.purchaser->OnStorePurchase({"coin_6", "forged", LocalStore::Sign("another key", "coin_6", "forged")});
    run.purchaser->OnStorePurchase({"coin_6", "t-43", genuine.signature});
    run.purchaser->OnStorePurchase({"gems_9", "t-44", LocalStore::Sign(kKey, "gems_9", "t-44")});
    EXPECT_EQ(run.Coins(), 4300);
}

TEST_F(InAppPurchaserTest, WithoutAStoreEveryPriceReadsNullAndBuyingDoesNothing)
{
    PurchaseRun run(folder);
    InAppPurchaser::m_StoreController = InAppPurchaser::m_StoreExtensionProvider = nullptr;
    EXPECT_EQ(run.purchaser->LocalePrice(ProductKind::gold_1), "null");
    run.purchaser->BuyProduct(ProductKind::gold_1);
    run.Frames(2);
    EXPECT_FALSE(run.purchaser->isProcessing);
    EXPECT_EQ(run.Coins(), 0);
    EXPECT_EQ(InAppPurchaser::GetProductId(static_cast<ProductKind>(55)), "");
    // An unknown id falls back to gold_1, so this result alone cannot tell a caller that the
    // product exists.
    EXPECT_EQ(InAppPurchaser::GetProductKind("nothing"), ProductKind::gold_1);
}

// A child buys 1000 coins and is killed at a random moment; the next run must end with the
// coins granted exactly once when the store took the payment, and not at all when it did not.
TEST_F(InAppPurchaserTest, AKillAnywhereInAPurchaseGrantsItExactlyOnce)
{
    // Ends with _exit, so the forked copy runs no destructors and never continues into the
    // parent's tests. The exit code tells the parent whether the coins arrived.
    auto child = [this] {
        PurchaseRun run(folder);
        run.store->SetOutcome(LocalStore::Outcome::Bought);
        run.purchaser->BuyProduct(ProductKind::gold_1);
        run.Frames(3);
        _exit(run.Coins() == 1000 ? 0 : 1);
    };
    // How long an uninterrupted purchase takes, to spread the kills over it.
    auto started = std::chrono::steady_clock::now();
    pid_t whole = fork();
    ASSERT_GE(whole, 0);
    if (whole == 0)
        child();
    int status = 0;
    waitpid(whole, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The span includes the fork and the whole setup, so kills may also land before the purchase
    // begins.
    auto span = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);

    // A fixed seed repeats the same sequence of random draws, though the measured span and the
    // scheduling still vary.
    std::mt19937 random(20261229);
    int paid = 0, unpaid = 0;
    for (int trial = 0; trial < 200; ++trial) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
            child();
        // Delays reach 120% of the measured time: a span of 5000 microseconds gives 0 to 6000, so
        // slower children are still covered up to their end.
        std::uniform_int_distribution<long> delay(0, span.count() * 12 / 10);
        usleep(static_cast<useconds_t>(delay(random)));
        // A child that has already finished keeps its process id until waitpid, so the signal
        // cannot hit another process.
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);

        bool charged = false;
        {
            // The journal is read before the next run starts, because that run would grant and
            // close the open transaction. The block releases it before the store file is opened
            // again.
            LocalStore journal(folder / "store.json", kKey);
            charged = !journal.OpenTransactions().empty();
        }
        PurchaseRun next(folder);
        // A purchase finished before the kill leaves no open transaction, but its id is in the
        // granted list; either sign means the payment was taken.
        charged = charged || !SecurityPlayerPrefs::GetString("GrantedTransactions", "").empty();
        EXPECT_EQ(next.Coins(), charged ? 1000 : 0) << "trial " << trial;
        EXPECT_TRUE(next.store->OpenTransactions().empty()) << "trial " << trial;
        (charged ? paid : unpaid)++;
    }
    std::printf("kills during a purchase: %d after the payment, %d before it\n", paid, unpaid);
    // Without at least one kill after the payment, the recovery path would not have been tried at
    // all.
    EXPECT_GT(paid, 0);
}

} // namespace
