#pragma once

#include "game/core/BoardEnums.h"
#include "game/core/MysteryData.h"
#include "game/core/S_TreeData.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace engine {
class Object;
class Template;
}

class Board;
class MatchManager;

// One entry of the piece template list.
struct ItemObj {
    ItemType m_ItemType = ItemType::None;
    const engine::Template* m_ItemObj = nullptr;
};

// The piece factory: pooled pieces by kind, fall settings, effect tints, the
// mystery and tree tables, and the pacing of the six spawned obstacle kinds.
class ItemManager : public engine::Component {
public:
    using ItemHardness = ::ItemHardness;

    // The factory of the scene, or none.
    static ItemManager* Instance();

    MatchManager* MatchMgr = nullptr;
    // Set in the scene; every kind of the piece table when left empty.
    std::vector<ItemObj> List_Item;
    int Spiral_Interval = 0;
    int Spiral_SpawnCnt = 0;
    bool Spiral_Create = false;
    int Donut_Interval = 0;
    int Donut_SpawnCnt = 0;
    bool Donut_Create = false;
    int TimeBomb_Interval = 0;
    int TimeBomb_SpawnCnt = 0;
    bool TimeBomb_Create = false;
    MysteryData m_MysteryData;
    int Mystery_Interval = 0;
    int Mystery_SpawnCnt = 0;
    bool Mystery_Create = false;
    int Chameleon_Interval = 0;
    int Chameleon_SpawnCnt = 0;
    bool Chameleon_Create = false;
    int Key_Interval = 0;
    int Key_SpawnCnt = 0;
    bool Key_Create = false;
    S_TreeData m_S_TreeData;
    // Fall motion in world units per second.
    float CreateStartSpeed = 7.4f;
    float ExistStartSpeed = 0.6f;
    float CreateAccel = 0.04f;
    float ExistAccel = 0.07f;
    float MaxSpeed = 16.0f;
    // A new falling piece waits for its scale-up before it falls.
    bool WaitCreateAnim = true;
    ItemHardness Hardness = ItemHardness::NORMAL;
    // Effect tint per piece colour, red first.
    std::vector<engine::Color> m_itemColor;

    ItemManager();

    // Stage start: resets the per-stage pacing and loads the probability tables once.
    void Init();
    // A pooled piece object of that kind under the game field; none without a template.
    engine::Object* CreateItem(ItemType type);
    // Tint of a piece colour; a random one for None, white for anything else.
    engine::Color GetColor(ColorType color) const;

    // May a piece of the kind appear in the cell now? A true answer counts the spawn.
    bool IsCreateSpiral(const Board& bd, bool istop);
    bool IsCreateDonut(const Board& bd);
    bool IsCreateTimeBomb(const Board& bd, bool istop);
    bool IsCreateMystery(const Board& bd);
    bool IsCreateChameleon(const Board& bd);
    bool IsCreateKey(const Board& bd, bool istop);

    // Advance the pacing after an accepted swap.
    void Spiral_IntervalApply();
    void Donut_IntervalApply();
    void TimeBomb_IntervalApply();
    void Mystery_IntervalApply();
    void Chameleon_IntervalApply();
    void Key_IntervalApply();

    // Count a spawn made elsewhere.
    void Spiral_ItemCreateApply();
    void Donut_ItemCreateApply();
    void TimeBomb_ItemCreateApply();
    void Mystery_ItemCreateApply();
    void Chameleon_ItemCreateApply();
    void Key_ItemCreateApply();

    // Returns the normal pieces' pooled objects.
    void Init_ObjectPool_Item();

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnRelease() override;

private:
    struct Limits {
        int minExist, maxExist, interval, spawnCnt;
    };
    MatchManager* Match() const;
    // The spawn rule shared by the six kinds.
    bool IsCreate(const Board& bd, bool lineTest, const std::vector<bool>& line,
        const std::optional<std::vector<bool>>& lineY, int live, Limits limits, bool noBonusTime, int& interval,
        int& spawnCnt, bool& create);
    static void IntervalApply(int& interval, int& spawnCnt, bool& create);

    bool m_MysteryLoaded = false;
    bool m_STreeLoaded = false;
    static inline ItemManager* s_Instance = nullptr;
};
