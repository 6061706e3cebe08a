/*
 * Checks the player's wallet: coins, stars, star exchanges, reserve coins and boosters. The
 * manager is a single shared instance that reaches its figures through a source function, which
 * the fixture points at its own GameData. A change goes from the call into that GameData, on to
 * the preference file and out to the screens through refresh callbacks, and the tests look at each
 * of these ends. The fixture opens the preferences before a test and unhooks everything after it,
 * because the manager outlives the fixture.
 */
#include "game/core/GameData.h"
#include "game/core/PlayerAssetManager.h"
#include "game/core/SecurityPlayerPrefs.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

using Prefs = SecurityPlayerPrefs;

namespace {

const SecurityPlayerPrefs::Secrets testSecrets{"walletkeyphrase0123456789abcde", "WalletValuePhrase0123456789abcdefghijk", "w4lletSa"};

// A snapshot of the figures, used for both the expected and the actual side. The cases fill it by
// position, so the member order matters: {0, 9, 1} means 0 coins, 9 stars and 1 exchange, with the
// rest left at 0.
struct Wallet {
    int coins = 0, stars = 0, exchanges = 0, reserves = 0;
    std::vector<int> items{0, 0, 0};
    bool operator==(const Wallet&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it to print a wallet when a
// comparison fails. It reads three items without checking, so the list must have at least that
// many.
void PrintTo(const Wallet& w, std::ostream* os)
{
    *os << "coins " << w.coins << " stars " << w.stars << " exchanges " << w.exchanges << " reserves "
        << w.reserves << " items " << w.items[0] << "," << w.items[1] << "," << w.items[2];
}

class PlayerAssetManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        file = testing_support::ScratchFolder() / "preferences.json";
        Prefs::Init(testSecrets, file);
        wallet().SetGameDataSource([this] { return &data; });
    }
    void TearDown() override
    {
        // The source points into this fixture and the callbacks may hold references to a test's
        // locals, so they are dropped before the next test uses the same manager.
        wallet().SetGameDataSource(nullptr);
        wallet().TopBarRefresh = nullptr;
        wallet().ItemSlotRefresh = nullptr;
        wallet().ResultReservesRefresh = nullptr;
        Prefs::Shutdown();
    }
    static PlayerAssetManager& wallet() { return PlayerAssetManager::Instance(); }

    void Put(const Wallet& w)
    {
        data.MyGold = w.coins;
        data.MyStar = w.stars;
        data.ExchangesStar = w.exchanges;
        data.MyReservesGold = w.reserves;
        data.MyItemCnt = w.items;
    }
    Wallet InMemory() const { return {data.MyGold, data.MyStar, data.ExchangesStar, data.MyReservesGold, data.MyItemCnt}; }
    // What a new run would find on disk.
    Wallet OnDisk()
    {
        // Opening the file again makes the values come from what was written, not from what the
        // store held in memory. The default of -1 keeps a missing entry apart from a stored 0.
        Prefs::Init(testSecrets, file);
        return {Prefs::GetInt("MyGold", -1),
                Prefs::GetInt("MyStar", -1),
                Prefs::GetInt("ExchangesStar", -1),
                Prefs::GetInt("MyReservesGold", -1),
                {Prefs::GetInt("MyItem0", -1), Prefs::GetInt("MyItem1", -1), Prefs::GetInt("MyItem2", -1)}};
    }

    GameData data;
    std::filesystem::path file;
};

} // namespace

TEST_F(PlayerAssetManagerTest, EveryChangeIsFlooredCappedAndOnDiskAtOnce)
{
    struct Case {
        const char* name;
        Wallet before;
        std::function<bool(PlayerAssetManager&)> change; // returns what the call returned, true for void
        Wallet after;
        bool result = true;
    };
    // Wraps a call whose return value is of no interest so that it fits the bool signature; it
    // gives true, which is also the default for result.
    auto call = [](auto fn) { return [fn](PlayerAssetManager& w) { fn(w); return true; }; };
    // Limits hold at both ends: 300 coins less 500 gives 0, INT_MAX - 5 plus 100 stops at INT_MAX,
    // and a reserve of 3900 plus 300 stops at 4000. In the exchange case the price after one
    // exchange is 7 stars, so 9 becomes 2 and the exchanges rise to 2. A booster index outside 0
    // to 2 returns false and changes nothing.
    const Case cases[] = {
        {"add coins", {100}, call([](auto& w) { w.AddCoin(250); }), {350}},
        {"sub coins floors at 0", {300}, call([](auto& w) { w.SubCoin(500); }), {0}},
        {"sub coins", {300}, call([](auto& w) { w.SubCoin(120); }), {180}},
        {"add coins saturates", {INT_MAX - 5}, call([](auto& w) { w.AddCoin(100); }), {INT_MAX}},
        {"update coins floors", {300}, call([](auto& w) { w.UpdateCoin(-20); }), {0}},
        {"add stars", {0, 4}, call([](auto& w) { w.AddStar(3); }), {0, 7}},
        {"sub stars floors", {0, 4}, call([](auto& w) { w.SubStar(5, false); }), {0, 0}},
        {"update stars", {0, 4}, call([](auto& w) { w.UpdateStar(12); }), {0, 12}},
        {"exchange", {0, 9, 1}, call([](auto& w) { w.SubStar(w.GetMaxExchangesStar(), false); w.AddExchangesStar(1); }), {0, 2, 2}},
        {"reserve capped", {0, 0, 0, 3900}, call([](auto& w) { w.AddReservesCoin(300); }), {0, 0, 0, 4000}},
        {"reserve add", {0, 0, 0, 100}, call([](auto& w) { w.AddReservesCoin(300); }), {0, 0, 0, 400}},
        {"reserve sub floors", {0, 0, 0, 100}, call([](auto& w) { w.SubReservesCoin(300); }), {0, 0, 0, 0}},
        {"reserve update capped", {0, 0, 0, 100}, call([](auto& w) { w.UpdateReservesCoin(5000); }), {0, 0, 0, 4000}},
        {"reserve bought", {10, 0, 0, 4000}, call([](auto& w) { w.AddCoin(w.RESERVES_COIN_MAX); w.UpdateReservesCoin(0); }), {4010, 0, 0, 0}},
        {"add booster", {0, 0, 0, 0, {1, 2, 3}}, [](auto& w) { return w.AddItem(2, 4); }, {0, 0, 0, 0, {1, 2, 7}}},
        {"sub booster", {0, 0, 0, 0, {1, 2, 3}}, [](auto& w) { return w.SubItem(0, 1); }, {0, 0, 0, 0, {0, 2, 3}}},
        {"update booster", {0, 0, 0, 0, {1, 2, 3}}, [](auto& w) { return w.UpdateItem(1, 9); }, {0, 0, 0, 0, {1, 9, 3}}},
        {"booster index 3", {0, 0, 0, 0, {1, 2, 3}}, [](auto& w) { return w.AddItem(3, 1); }, {0, 0, 0, 0, {1, 2, 3}}, false},
        {"booster index -1", {0, 0, 0, 0, {1, 2, 3}}, [](auto& w) { return w.SubItem(-1, 1); }, {0, 0, 0, 0, {1, 2, 3}}, false},
        {"booster update 99", {0, 0, 0, 0, {1, 2, 3}}, [](auto& w) { return w.UpdateItem(99, 1); }, {0, 0, 0, 0, {1, 2, 3}}, false},
    };
    for (const auto& c : cases) {
        // Clears what the previous case stored, so a value found on disk belongs to this one.
        Prefs::DeleteAll();
        Put(c.before);
        // Values the change does not touch are on disk from an earlier write.
        for (int i = 0; i < 3; ++i)
            Prefs::SetInt("MyItem" + std::to_string(i), c.before.items[i]);
        Prefs::SetInt("MyGold", c.before.coins);
        Prefs::SetInt("MyStar", c.before.stars);
        Prefs::SetInt("ExchangesStar", c.before.exchanges);
        Prefs::SetInt("MyReservesGold", c.before.reserves);
        Prefs::Save();

        EXPECT_EQ(c.change(wallet()), c.result) << c.name;
        EXPECT_EQ(InMemory(), c.after) << c.name;
        // Nothing here saves after the change, so the new figures can be on disk only if the
        // manager wrote them itself.
        EXPECT_EQ(OnDisk(), c.after) << c.name;
    }
}

TEST_F(PlayerAssetManagerTest, QueriesAndThresholds)
{
    // The price in stars rises with the exchanges made, 5, 7, 15, 30, and is 70 from the fourth
    // on. A count below zero gets 70 as well.
    const std::pair<int, int> thresholds[] = {{0, 5}, {1, 7}, {2, 15}, {3, 30}, {4, 70}, {5, 70}, {-1, 70}};
    for (auto [exchanges, needed] : thresholds) {
        Put({0, needed, exchanges});
        EXPECT_EQ(wallet().GetMaxExchangesStar(), needed) << exchanges;
        EXPECT_TRUE(wallet().IsExchangesStar()) << exchanges;
        // One star short must be refused, which pins the comparison as "at least" and not "more
        // than".
        Put({0, needed - 1, exchanges});
        EXPECT_FALSE(wallet().IsExchangesStar()) << exchanges;
    }

    Put({300, 5, 0, 4000, {0, 2, 5}});
    EXPECT_TRUE(wallet().IsCoin(300));
    EXPECT_FALSE(wallet().IsCoin(301));
    EXPECT_TRUE(wallet().IsStar(5));
    EXPECT_FALSE(wallet().IsStar(6));
    EXPECT_TRUE(wallet().IsMaxReservesCoin());
    EXPECT_EQ(wallet().GetItemCountList(), (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(wallet().GetItemCount(2), 5);
    // This form reports a bad index as -1, so it can't be mistaken for an empty slot.
    EXPECT_EQ(wallet().GetItemCount(-1), -1);
    EXPECT_EQ(wallet().GetItemCount(3), -1);
    // Starts at 7 to show that a bad index also overwrites the output with 0, besides returning
    // false.
    int count = 7;
    EXPECT_FALSE(wallet().GetItemCount(3, count));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(wallet().GetItemCount(1, count));
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(wallet().IsItem(1, 2));
    EXPECT_FALSE(wallet().IsItem(1, 3));
    EXPECT_FALSE(wallet().IsItem(0, 1));
    // Asking for zero of a booster that does not exist is still refused.
    EXPECT_FALSE(wallet().IsItem(3, 0));

    // A GameData that was never loaded has no booster list; reads and writes still work.
    data = GameData();
    // The index is valid though the list is empty, so the answer is 0 and not -1. The AddItem that
    // follows leaves a list of three.
    EXPECT_EQ(wallet().GetItemCount(1), 0);
    EXPECT_TRUE(wallet().AddItem(1, 1));
    EXPECT_EQ(wallet().GetItemCountList(), (std::vector<int>{0, 1, 0}));
}

TEST_F(PlayerAssetManagerTest, FiguresAsShown)
{
    struct Case {
        Wallet w;
        const char* coins;
        const char* stars;
        const char* reserves;
    };
    // A figure too low to be used is wrapped in [A0A0A0] and [-]. Stars are measured against the
    // current exchange price, so 4 is wrapped at no exchanges and 5 is not, while at 4 exchanges
    // even 69 is. Reserves are wrapped below 4000, so 3,999 is and 4,000 is not.
    const Case cases[] = {
        {{0, 0, 0, 0}, "0", "[A0A0A0]0[-]", "[A0A0A0]0[-]"},
        {{12345, 5, 0, 4000}, "12,345", "5", "4,000"},
        {{999, 4, 0, 3999}, "999", "[A0A0A0]4[-]", "[A0A0A0]3,999[-]"},
        {{1000, 69, 4, 100}, "1,000", "[A0A0A0]69[-]", "[A0A0A0]100[-]"},
        {{1234567, 1070, 4, 4000}, "1,234,567", "1,070", "4,000"},
    };
    for (const auto& c : cases) {
        Put(c.w);
        EXPECT_EQ(wallet().GetCoinSting(), c.coins);
        EXPECT_EQ(wallet().GetStarSting(), c.stars);
        EXPECT_EQ(wallet().GetReservesCoinSting(), c.reserves);
    }
    EXPECT_EQ(PlayerAssetManager::FormatCount(-1234), "-1,234");
    // INT_MIN has no positive counterpart in an int, so the sign can't simply be stripped by
    // negating it.
    EXPECT_EQ(PlayerAssetManager::FormatCount(INT_MIN), "-2,147,483,648");
}

TEST_F(PlayerAssetManagerTest, RefreshesTheScreensThatShowTheFigures)
{
    int topBar = 0, reserves = 0;
    std::vector<int> slots;
    wallet().TopBarRefresh = [&] { ++topBar; };
    wallet().ItemSlotRefresh = [&](int idx) { slots.push_back(idx); };
    wallet().ResultReservesRefresh = [&] { ++reserves; };

    wallet().AddCoin(5);
    // The false argument asks for the change without a refresh.
    wallet().AddCoin(5, false);
    wallet().SubStar(1, false);
    wallet().AddExchangesStar(1);
    wallet().UpdateReservesCoin(10, false);
    wallet().AddItem(2, 1);
    wallet().AddItem(5, 1);
    // These are totals over the seven calls above, so a refresh too many or too few in one of them
    // shows up here.
    EXPECT_EQ(topBar, 2);
    EXPECT_EQ(reserves, 1);
    // The refused AddItem(5, 1) must not announce a slot, which leaves the one entry for booster
    // 2.
    EXPECT_EQ(slots, (std::vector<int>{2}));
}

// Runs without the fixture, so it removes the source itself and opens no preferences. Reads then
// give 0 or three zeros, and booster changes return false.
TEST(PlayerAssetManagerNoData, WithoutGameDataNothingChanges)
{
    auto& wallet = PlayerAssetManager::Instance();
    wallet.SetGameDataSource(nullptr);
    wallet.AddCoin(10);
    EXPECT_EQ(wallet.GetCoin(), 0);
    EXPECT_FALSE(wallet.AddItem(0, 1));
    EXPECT_EQ(wallet.GetItemCountList(), (std::vector<int>{0, 0, 0}));
}
