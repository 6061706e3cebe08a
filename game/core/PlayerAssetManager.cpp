/*
 * Reads and changes the player's coins, stars, reserve coins and booster counts in the GameData
 * that a settable source supplies. Nothing is cached: each access asks the source again. Changes
 * run through two shared routines that update the value, store it under its key, save, and then
 * call the refresh callback if one is set. Without game data, reads give zeros and changes are
 * dropped.
 */
#include "game/core/PlayerAssetManager.h"

#include "game/core/GameData.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <climits>

namespace {

// Sums that would pass the int range stop at its end instead of wrapping negative.
int SaturatingAdd(int a, int b)
{
    // Widened before adding, so the sum itself cannot overflow: the largest int plus 1 stays the
    // largest int.
    long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// -n, with the one int that has no negative taken as the largest.
int Negated(int n)
{
    return n == INT_MIN ? INT_MAX : -n;
}

// What is left after paying n; never below zero.
int Spend(int amount, int n)
{
    // Paying 30 out of 20 leaves 0. Whether the amount is enough is not reported; IsCoin and
    // IsStar answer that beforehand.
    return std::max(0, SaturatingAdd(amount, Negated(n)));
}

} // namespace

PlayerAssetManager& PlayerAssetManager::Instance()
{
    static PlayerAssetManager instance;
    return instance;
}

void PlayerAssetManager::SetGameDataSource(std::function<GameData*()> source)
{
    this->source = std::move(source);
}

// Gives null, after logging, when there is no source or it has no data, so callers must check.
// Otherwise the booster list has at least BoosterCount entries; those already there keep their
// values.
GameData* PlayerAssetManager::Data() const
{
    // Calling an empty std::function would throw, hence the test.
    GameData* data = source ? source() : nullptr;
    if (!data)
        engine::Log::EngineError("wallet: no game data to read or change");
    else if (data->MyItemCnt.size() < GameData::BoosterCount)
        data->MyItemCnt.resize(GameData::BoosterCount, 0); // a GameData never loaded has none
    return data;
}

// The member pointer lets one routine serve every figure; key must be the one that belongs to that
// figure, or the value is stored under another's name.
bool PlayerAssetManager::ChangeFigure(int GameData::*figure, const std::string& key, bool uiUpdate,
                                      const std::function<int(int)>& change)
{
    GameData* data = Data();
    if (!data)
        return false;
    data->*figure = change(data->*figure);
    SecurityPlayerPrefs::SetInt(key, data->*figure);
    SecurityPlayerPrefs::Save();
    // Runs last, so a callback that reads the wallet sees the new value.
    if (uiUpdate && TopBarRefresh)
        TopBarRefresh();
    return true;
}

bool PlayerAssetManager::ChangeItem(int idx, const std::function<int(int)>& change)
{
    // The index is tested first, so a bad one neither asks the source nor logs missing data.
    GameData* data = ValidIndex(idx) ? Data() : nullptr;
    if (!data)
        return false;
    int& count = data->MyItemCnt[idx];
    count = change(count);
    // Each booster has its own key, the common prefix followed by its index.
    SecurityPlayerPrefs::SetInt(StoreKeys::MyItem + std::to_string(idx), count);
    SecurityPlayerPrefs::Save();
    if (ItemSlotRefresh)
        ItemSlotRefresh(idx);
    return true;
}

int PlayerAssetManager::GetCoin() const
{
    const GameData* data = Data();
    return data ? data->MyGold : 0;
}

int PlayerAssetManager::GetStar() const
{
    const GameData* data = Data();
    return data ? data->MyStar : 0;
}

int PlayerAssetManager::GetExchangesStar() const
{
    const GameData* data = Data();
    return data ? data->ExchangesStar : 0;
}

int PlayerAssetManager::GetReservesCoin() const
{
    const GameData* data = Data();
    return data ? data->MyReservesGold : 0;
}

std::string PlayerAssetManager::GetCoinSting() const
{
    return FormatCount(GetCoin());
}

std::string PlayerAssetManager::GetStarSting() const
{
    const std::string text = FormatCount(GetStar());
    // Grey while the stars do not yet cover the next exchange.
    return GetStar() < GetMaxExchangesStar() ? Grey(text) : text;
}

std::string PlayerAssetManager::GetReservesCoinSting() const
{
    const std::string text = FormatCount(GetReservesCoin());
    return GetReservesCoin() < RESERVES_COIN_MAX ? Grey(text) : text;
}

bool PlayerAssetManager::IsCoin(int n) const
{
    return GetCoin() >= n;
}

bool PlayerAssetManager::IsStar(int n) const
{
    return GetStar() >= n;
}

bool PlayerAssetManager::IsExchangesStar() const
{
    return GetStar() >= GetMaxExchangesStar();
}

bool PlayerAssetManager::IsMaxReservesCoin() const
{
    return GetReservesCoin() >= RESERVES_COIN_MAX;
}

// The price depends on how many exchanges were made: the first costs 5 stars, the fourth 30, and
// from the fifth on it stays at 70.
int PlayerAssetManager::GetMaxExchangesStar() const
{
    switch (GetExchangesStar()) {
    case 0: return 5;
    case 1: return 7;
    case 2: return 15;
    case 3: return 30;
    default: return 70;
    }
}

void PlayerAssetManager::AddCoin(int n, bool uiUpdate)
{
    ChangeFigure(&GameData::MyGold, StoreKeys::MyGold, uiUpdate, [n](int coins) { return SaturatingAdd(coins, n); });
}

void PlayerAssetManager::SubCoin(int n, bool uiUpdate)
{
    ChangeFigure(&GameData::MyGold, StoreKeys::MyGold, uiUpdate, [n](int coins) { return Spend(coins, n); });
}

void PlayerAssetManager::UpdateCoin(int n, bool uiUpdate)
{
    ChangeFigure(&GameData::MyGold, StoreKeys::MyGold, uiUpdate, [n](int) { return std::max(0, n); });
}

void PlayerAssetManager::AddStar(int n, bool uiUpdate)
{
    ChangeFigure(&GameData::MyStar, StoreKeys::MyStar, uiUpdate, [n](int stars) { return SaturatingAdd(stars, n); });
}

void PlayerAssetManager::SubStar(int n, bool uiUpdate)
{
    ChangeFigure(&GameData::MyStar, StoreKeys::MyStar, uiUpdate, [n](int stars) { return Spend(stars, n); });
}

void PlayerAssetManager::UpdateStar(int n, bool uiUpdate)
{
    ChangeFigure(&GameData::MyStar, StoreKeys::MyStar, uiUpdate, [n](int) { return std::max(0, n); });
}

void PlayerAssetManager::AddExchangesStar(int n, bool uiUpdate)
{
    // Raising this count also moves the price that GetMaxExchangesStar gives for the next
    // exchange.
    ChangeFigure(&GameData::ExchangesStar, StoreKeys::ExchangesStar, uiUpdate,
                 [n](int exchanges) { return SaturatingAdd(exchanges, n); });
}

void PlayerAssetManager::AddReservesCoin(int n, bool uiUpdate)
{
    // Saturating before the cap matters: a wrapped sum would be negative and slip under the
    // maximum.
    ChangeFigure(&GameData::MyReservesGold, StoreKeys::MyReservesGold, uiUpdate,
                 [this, n](int reserves) { return std::min(SaturatingAdd(reserves, n), RESERVES_COIN_MAX); });
}

void PlayerAssetManager::SubReservesCoin(int n, bool uiUpdate)
{
    ChangeFigure(&GameData::MyReservesGold, StoreKeys::MyReservesGold, uiUpdate,
                 [n](int reserves) { return Spend(reserves, n); });
}

void PlayerAssetManager::UpdateReservesCoin(int n, bool uiUpdate)
{
    const bool changed = ChangeFigure(&GameData::MyReservesGold, StoreKeys::MyReservesGold, uiUpdate,
                                      [this, n](int) { return std::min(n, RESERVES_COIN_MAX); });
    // Depends only on the change having been made, not on uiUpdate.
    if (changed && ResultReservesRefresh)
        ResultReservesRefresh();
}

std::vector<int> PlayerAssetManager::GetItemCountList() const
{
    const GameData* data = Data();
    // The fallback has the full length, so callers can index it as usual.
    return data ? data->MyItemCnt : std::vector<int>(GameData::BoosterCount, 0);
}

int PlayerAssetManager::GetItemCount(int idx) const
{
    int count = 0;
    // Here -1 means a bad index; missing game data gives 0 instead.
    return GetItemCount(idx, count) ? count : -1;
}

bool PlayerAssetManager::GetItemCount(int idx, int& count) const
{
    count = 0;
    if (!ValidIndex(idx))
        return false;
    if (const GameData* data = Data())
        count = data->MyItemCnt[idx];
    // True even without game data, with count left at 0; false is kept for a bad index.
    return true;
}

bool PlayerAssetManager::AddItem(int idx, int n)
{
    return ChangeItem(idx, [n](int count) { return SaturatingAdd(count, n); });
}

bool PlayerAssetManager::SubItem(int idx, int n)
{
    return ChangeItem(idx, [n](int count) { return SaturatingAdd(count, Negated(n)); });
}

bool PlayerAssetManager::UpdateItem(int idx, int n)
{
    return ChangeItem(idx, [n](int) { return n; });
}

bool PlayerAssetManager::IsItem(int idx, int n) const
{
    int count = 0;
    // A bad index is never owned, even when n is 0.
    return GetItemCount(idx, count) && count >= n;
}

std::string PlayerAssetManager::FormatCount(int value)
{
    const std::string digits = std::to_string(value);
    // Skips the minus sign, so it is not counted as a digit: -1234 becomes -1,234.
    const size_t start = value < 0 ? 1 : 0;
    std::string out = digits.substr(0, start);
    const size_t length = digits.size() - start;
    for (size_t i = 0; i < length; ++i) {
        // A comma goes in wherever a multiple of three digits remains: 1234567 gets one with 6
        // left and one with 3 left, giving 1,234,567. The test on i keeps 123 from starting with a
        // comma.
        if (i > 0 && (length - i) % 3 == 0)
            out += ',';
        out += digits[start + i];
    }
    return out;
}

std::string PlayerAssetManager::Grey(const std::string& text)
{
    // The tags become part of the string, so the result is for display and not for parsing or
    // measuring.
    return "[A0A0A0]" + text + "[-]";
}
