#pragma once

#include <functional>
#include <string>
#include <vector>

class GameData;

// The only writer of the player's coins, stars, star exchanges, reserve coins and boosters.
// Each change goes to the game's GameData and straight through to the encrypted store,
// which is flushed to disk at once so no earned or spent amount is lost to a crash.
class PlayerAssetManager {
public:
    const int ITEM_IDX_MIN = 0;
    const int ITEM_IDX_MAX = 3;
    const int RESERVES_COIN = 100;
    const int RESERVES_COIN_MAX = 4000;

    // The single wallet, created on first use.
    static PlayerAssetManager& Instance();

    // Where the game's current GameData is found (it is replaced on a cloud load).
    void SetGameDataSource(std::function<GameData*()> source);

    // Redraws of the figures elsewhere; unset when those screens do not exist.
    std::function<void()> TopBarRefresh;          // after coin, star, exchange, reserve changes
    std::function<void(int)> ItemSlotRefresh;     // after a booster change, with its index
    std::function<void()> ResultReservesRefresh;  // after UpdateReservesCoin

    // The current figures; 0 without game data.
    int GetCoin() const;
    int GetStar() const;
    int GetExchangesStar() const;
    int GetReservesCoin() const;
    // Figures as the interface shows them; not yet sufficient amounts are greyed.
    std::string GetCoinSting() const;
    std::string GetStarSting() const;
    std::string GetReservesCoinSting() const;

    // Whether there are at least n coins or stars.
    bool IsCoin(int n) const;
    bool IsStar(int n) const;
    // Whether the stars suffice for the next exchange.
    bool IsExchangesStar() const;
    // Whether the reserve is full.
    bool IsMaxReservesCoin() const;
    // Stars needed for the next exchange.
    int GetMaxExchangesStar() const;

    // Each changes one figure, stores it and, with uiUpdate, redraws the top bar. Sub never
    // goes below 0, Update sets the figure, and the reserve stays within RESERVES_COIN_MAX.
    void AddCoin(int n, bool uiUpdate = true);
    void SubCoin(int n, bool uiUpdate = true);
    void UpdateCoin(int n, bool uiUpdate = true);
    void AddStar(int n, bool uiUpdate = true);
    void SubStar(int n, bool uiUpdate = true);
    void UpdateStar(int n, bool uiUpdate = true);
    void AddExchangesStar(int n, bool uiUpdate = true);
    void AddReservesCoin(int n, bool uiUpdate = true);
    void SubReservesCoin(int n, bool uiUpdate = true);
    void UpdateReservesCoin(int n, bool uiUpdate = true);

    // The three booster counts by index.
    std::vector<int> GetItemCountList() const;
    // Count of a booster, -1 for an index outside 0..2.
    int GetItemCount(int idx) const;
    // True and the count; false and 0 for an index outside 0..2.
    bool GetItemCount(int idx, int& count) const;
    // Adds, takes or sets a booster count, stores it and redraws its slot; false for an index outside 0..2.
    bool AddItem(int idx, int n);
    bool SubItem(int idx, int n);
    bool UpdateItem(int idx, int n);
    // Whether the index is valid and there are at least n of that booster.
    bool IsItem(int idx, int n) const;

    // Whole number with thousands separators ("N0").
    static std::string FormatCount(int value);
    // Wraps text in the toolkit's grey colour markup.
    static std::string Grey(const std::string& text);

private:
    PlayerAssetManager() = default;
    GameData* Data() const;
    bool ValidIndex(int idx) const { return idx >= ITEM_IDX_MIN && idx < ITEM_IDX_MAX; }
    // Sets one wallet figure to change(old value) and writes it through; false without game data.
    bool ChangeFigure(int GameData::*figure, const std::string& key, bool uiUpdate,
                      const std::function<int(int)>& change);
    // Sets a booster count to change(old count), writes it through and redraws its slot;
    // false for an index outside 0..2 or without game data.
    bool ChangeItem(int idx, const std::function<int(int)>& change);

    std::function<GameData*()> source;
};
