#pragma once

#include "game/core/BoardEnums.h"
#include "game/core/MissionEnums.h"

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/task/Task.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class Board;
class EffectManager;
class Item;
class MatchManager;

// Runs what special pieces, their combinations, bonus pieces, cakes and the jelly
// monster do to the board. Abilities only choose which cells are hit, in which order
// and when; the cell's own burst decides what a hit does and scores it.
class AbilityManager : public engine::Component {
public:
    using Action = std::function<void()>;
    using Waves = std::vector<std::vector<Board*>>;

    // The two pieces of a combination as they were when it started.
    struct Pair {
        Item* a = nullptr;
        Item* b = nullptr;
        Board* cellA = nullptr;
        Board* cellB = nullptr;
        ItemType typeA = ItemType::None;
        ItemType typeB = ItemType::None;
        ColorType colorA = ColorType::None;
        ColorType colorB = ColorType::None;

        bool Valid() const { return cellA && cellB; }
        // The piece while it still stands on its cell, else none.
        Item* PieceA() const;
        Item* PieceB() const;
    };

    // Keeps the board held while alive; letting go twice does nothing.
    class Hold {
    public:
        Hold() = default;
        Hold(AbilityManager* owner, bool cake);
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();
        // Lets go of the board now.
        void Release();

    private:
        AbilityManager* m_owner = nullptr;
        std::uint64_t m_epoch = 0;
        bool m_cake = false;
    };

    // The manager of the scene, or none.
    static AbilityManager* Instance();

    // Step between successive cells of a shot and between staggered bursts (s).
    static constexpr float SerialBrustDelay = 0.05f;

    MatchManager* m_MatchMgr = nullptr;
    EffectManager* m_EffectMgr = nullptr;

    // Entry operations: each starts its task and returns at once.
    void Ability_LineX(Board* cell, ColorType color);
    void Ability_LineY(Board* cell, ColorType color);
    void Ability_Cross(Board* cell, ColorType color);
    void Ability_Bomb(Board* cell, Item* piece, int range, Action complete);
    void Ability_LineLine(ColorType color, Action complete);
    void Ability_CrossLine(ColorType color, Action complete);
    void Ability_BombLine(ColorType color, Action complete);
    void Ability_BombCross(ColorType color, Action complete);
    void Ability_BombBomb(Board* cell, int range, Action complete);
    void Ability_Butterfly(Board* cell, ColorType color, ItemType carried);
    void Ability_ButterflyButterfly(ColorType color, Action complete);
    void Ability_LineXButterfly(Action complete);
    void Ability_LineYButterfly(Action complete);
    void Ability_CrossButterfly(Action complete);
    void Ability_BombButterfly(Action complete);
    void Ability_Rainbow(Board* cell, Action complete);
    void Ability_RainbowNormal(Board* cell, Action complete);
    void Ability_RainbowButterfly(Board* cell, Action complete);
    void Ability_RainbowLine(Board* cell, Action complete);
    void Ability_RainbowCross(Board* cell, Action complete);
    void Ability_RainbowBomb(Board* cell, Action complete);
    void Ability_RainbowRainbow(Board* cell, Action complete);
    void Ability_Ghost(Board* cell, Action complete, bool isCombination);
    void Ability_JellyMon(Board* cell, int range, Action complete);
    void Ability_CakePanel(Board* cell, Action complete);
    void Ability_BonusCross(Board* cell, Action complete);
    void Ability_BonusBomb(Board* cell, int range, Action complete);

    // Booster tasks for the caller to run on the tapped cell; complete is never called.
    engine::Task Hammer(Board* cell, Action complete);
    engine::Task CrossBomb(Board* cell, Action complete);
    engine::Task ColorThunder(Board* cell, Action complete);

    // Jitters every piece's sprite for six frames, then puts them back.
    void Shake(float power);
    // Count random exchanges of two positions.
    template <class T>
    static void ShuffleList(std::vector<T>& list)
    {
        int n = static_cast<int>(list.size());
        for (int i = 0; i < n; ++i)
            std::swap(list[static_cast<std::size_t>(engine::Random::Range(0, n))],
                list[static_cast<std::size_t>(engine::Random::Range(0, n))]);
    }
    // Number of groups for count targets: count / divisor, at least 1 and at most maximum,
    // rounded half to even.
    static int GroupCount(int count, int divisor, int maximum);
    // Splits a list into n groups, the last taking the rest.
    template <class T>
    static std::vector<std::vector<T>> SplitGroups(const std::vector<T>& list, int n)
    {
        std::size_t count = static_cast<std::size_t>(n < 1 ? 1 : n);
        std::vector<std::vector<T>> groups(count);
        std::size_t each = list.size() / count;
        std::size_t next = 0;
        for (std::size_t g = 0; g + 1 < count; ++g)
            for (std::size_t k = 0; k < each; ++k)
                groups[g].push_back(list[next++]);
        for (; next < list.size(); ++next)
            groups.back().push_back(list[next]);
        return groups;
    }

    // The cell a butterfly flies to, or none; a cell listed twice is twice as likely.
    Board* GetFlyTargetBoard(bool jam);
    // Appends the cells that serve a mission of that kind, in index order.
    void GetMissionTargetBoards(MissionKind kind, std::vector<Board*>& list) const;
    // False for a cell under a bottle cage or on a cake part at its last layer.
    bool IsMissionTargetBoard(const Board* cell) const;
    // Appends the standing cells of the cake whose top-left part is on topLeft.
    void GetRemainCakeBoard(Board* topLeft, std::vector<Board*>& list) const;

    // A straight shot from start on in dir, one cell per SerialBrustDelay; stops at a
    // spiral or a tree after hitting it.
    engine::Task Shot_Dir(Board* start, SQR_DIR dir, bool jam);
    // The same, waiting only one frame after its first cell when noWaitOne.
    engine::Task BigShot_Dir(Board* start, SQR_DIR dir, bool jam, bool noWaitOne);
    // Bursts the waves: the first at once, interval before each further one and after the last.
    engine::Task Co_RingWaves(Waves waves, float interval, bool jam, bool skipCake);
    // Rings at distance 1 to range around the cell.
    static Waves RingWaves(const Board* centre, int range);
    // The rings around the 2 x 2 block whose top-left cell is given.
    static Waves RingWaves2X2(const Board* topLeft, int range);
    // The cells range + 1 steps up, down, left and right, where every step is on the field.
    static std::vector<Board*> BombTips(const Board* centre, int range);

    // Holds the board (the turn engine waits) until the hold is let go.
    Hold HoldBoard();
    // Makes cake panels ignore side hits until let go.
    Hold HoldCake();
    // Raises and grows the rainbow, then spins its aura.
    void StartRainBowEffect(Item* piece);
    // Shrinks the rainbow away and stops its aura.
    void EndRainBowEffect(Item* piece);
    // One group of the colour clear's lightning, after a delay.
    engine::Task RainBowColorBrustEffect(std::vector<Item*> pieces, Board* start, ColorType color, float delay);
    // One group of conversion hops, each from the previous cell to the next.
    engine::Task RainbowChangeEffectVisit(std::vector<Board*> cells, Board* start, ItemType type);
    // Converts one cell's piece into the type, keeping its colour.
    void RainbowChangeEffectArrived(Board* cell, ItemType type);

    // Holds currently taken by running abilities.
    int HoldCount() const { return m_Holds; }
    // Stops every running ability and lets go of its holds (stage start and end).
    void StopAll();

    // The pair of the last swap, taken now.
    static Pair TakePair();

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnRelease() override;

    // The board's hits, kept in one place so every ability goes through them.
    virtual void BrustCell(Board* cell, bool rangebrust, float delay, bool sound, bool comboscore);
    virtual void ConsumeCell(Board* cell);
    virtual void JamCell(Board* cell, float delay);
    virtual bool JamCarry(Board* cell, bool jam);
    virtual void PlaySound(const std::string& clip);
    // Trace of each ability start.
    virtual void OnAbilityStarted(const char* name, const Board* centre);

private:
    friend class Hold;

    MatchManager* Match() const;
    EffectManager* Effects() const;
    void TakeHold(bool cake);
    void LetGo(bool cake);
    // Runs a combination only with a pair; otherwise completes at once.
    bool NeedPair(const Pair& pair, const char* name, const Action& complete);
    // The opening of every pair combination: takes the swapped pair, reports the start and,
    // when both pieces are there, starts the task that run makes from the pair.
    void StartPair(const char* name, const Action& complete, const std::function<engine::Task(const Pair&)>& run);
    // A rainbow combination that turns the partner's colour into pieces of type.
    void RainbowChange(Board* cell, const char* name, ItemType type, Action complete);
    void Lift(Item* piece, float forward, float scale, float seconds);
    void LineEffect(int kind, Board* cell, ColorType color);
    // The line effect and sound, then one shot out of the cell along each direction.
    void LineShots(Board* cell, int kind, ColorType color, std::initializer_list<SQR_DIR> dirs);
    void SignOn(Item* piece, float seconds);
    void BombBlast(Board* cell, ColorType color);
    void ChangeCell(Board* cell, ItemType type, bool jam);

    engine::Task Co_Ability_LineX(Board* cell, ColorType color);
    engine::Task Co_Ability_LineY(Board* cell, ColorType color);
    engine::Task Co_Ability_Cross(Board* cell, ColorType color);
    engine::Task Co_Ability_Bomb(Board* cell, Item* piece, int range, Action complete);
    engine::Task Co_Ability_LineLine(Pair pair, Action complete);
    engine::Task Co_Ability_CrossLine(Pair pair, ColorType color, Action complete);
    engine::Task Co_Ability_BombLine(Pair pair, ColorType color, Action complete);
    engine::Task Co_Ability_BombCross(Pair pair, Action complete);
    engine::Task Co_Ability_BombBomb(Pair pair, int range, Action complete);
    engine::Task Co_Ability_Butterfly(Board* cell, ColorType color, ItemType carried);
    engine::Task Co_Ability_ButterflyButterfly(Pair pair, Action complete);
    engine::Task Co_Ability_SpecialButterfly(Pair pair, ItemType special, Action complete);
    engine::Task Co_Ability_RainBowColorBrust(Board* cell, ColorType color, bool jam, Action complete);
    engine::Task Co_Ability_RainBowChangeItem(Board* cell, Pair pair, ItemType type, Action complete);
    engine::Task Co_Ability_RainbowRainbow(Board* cell, Pair pair, Action complete);
    engine::Task Co_Ability_Ghost(Board* cell, Pair pair, Action complete, bool isCombination);
    engine::Task Co_Ability_JellyMon(Board* cell, int range, Action complete);
    engine::Task Co_Ability_CakePanel(Board* cell, Action complete);
    engine::Task Co_Ability_BonusCross(Board* cell, Action complete);
    engine::Task Co_Ability_BonusBomb(Board* cell, Action complete);
    engine::Task Co_Shake(float power);
    // The start every booster shares: its sparkle in the piece colour and the blast sound.
    ColorType BoosterStart(Board* cell);
    engine::Task Co_Shot(Board* start, SQR_DIR dir, bool jam, bool noWaitOne);

    int m_Holds = 0;
    int m_CakeHolds = 0;
    std::uint64_t m_Epoch = 1;

    static inline AbilityManager* s_Instance = nullptr;
};
