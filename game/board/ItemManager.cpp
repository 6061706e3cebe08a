/*
 * Hands out pooled pieces by kind and decides when an obstacle kind may enter the board. A cell
 * asks through an IsCreate wrapper, which passes the kind's stage limits, live count and counters
 * to the shared rule. A granted spawn raises the kind's counter and sets its create flag; the
 * matching IntervalApply later reads that flag to restart or lengthen the pause. Stage limits come
 * from the match manager's m_CSD, so without a match or stage the spawn checks answer false.
 */
#include "game/board/ItemManager.h"

#include "game/board/Board.h"
#include "game/board/ItemTable.h"
#include "game/board/items/ChameleonItem.h"
#include "game/board/items/DonutItem.h"
#include "game/board/items/KeyItem.h"
#include "game/board/items/MysteryItem.h"
#include "game/board/items/SpiralItem.h"
#include "game/board/items/TimeBombItem.h"
#include "game/core/DataManager.h"
#include "game/core/Debug.h"
#include "game/core/ObjectPool.h"
#include "game/core/Stage.h"
#include "game/match/MatchManager.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/io/Template.h"
#include "engine/io/TemplateFields.h"

ItemManager* ItemManager::Instance() { return s_Instance; }

ItemManager::ItemManager()
    : m_itemColor{
          {0.93f, 0.22f, 0.27f, 1}, // red
          {0.99f, 0.80f, 0.18f, 1}, // yellow
          {0.35f, 0.78f, 0.30f, 1}, // green
          {0.22f, 0.55f, 0.95f, 1}, // blue
          {0.64f, 0.36f, 0.88f, 1}, // purple
          {0.98f, 0.55f, 0.16f, 1}, // orange
      }
{
}

void ItemManager::Load(const engine::TemplateFields& fields)
{
    // Each current value is passed as the fallback, so a template needs to list just the settings
    // it changes.
    CreateStartSpeed = fields.Float("CreateStartSpeed", CreateStartSpeed);
    ExistStartSpeed = fields.Float("ExistStartSpeed", ExistStartSpeed);
    CreateAccel = fields.Float("CreateAccel", CreateAccel);
    ExistAccel = fields.Float("ExistAccel", ExistAccel);
    MaxSpeed = fields.Float("MaxSpeed", MaxSpeed);
    WaitCreateAnim = fields.Bool("WaitCreateAnim", WaitCreateAnim);
    // An unknown hardness name leaves the present setting in place.
    if (fields.Has("Hardness"))
        if (auto h = engine::EnumFromName<ItemHardness>(fields.String("Hardness")))
            Hardness = *h;
}

void ItemManager::OnCreate()
{
    // The first manager created keeps the instance slot; a later one doesn't replace it.
    if (!s_Instance)
        s_Instance = this;
    // A list already filled by the scene is taken as it is, so the table adds no kinds to it.
    if (List_Item.empty())
        for (const ItemInfo& info : ItemTable::All()) {
            const engine::Template* prototype = engine::Template::Find(ItemTable::TemplatePath(info.type));
            if (prototype)
                List_Item.push_back({info.type, prototype});
            else
                Util::Debug::LogError("ItemManager: no template for " + engine::EnumToString(info.type));
        }
}

void ItemManager::OnBegin() { MatchMgr = MatchManager::Instance(); }

void ItemManager::OnRelease()
{
    // Releasing a manager that doesn't hold the slot must not clear it for the one that does.
    if (s_Instance == this)
        s_Instance = nullptr;
}

// Falls back to a fresh lookup while nothing is cached, for example when called before OnBegin.
MatchManager* ItemManager::Match() const { return MatchMgr ? MatchMgr : MatchManager::Instance(); }

void ItemManager::Init()
{
    Spiral_Interval = Spiral_SpawnCnt = 0;
    Donut_Interval = Donut_SpawnCnt = 0;
    TimeBomb_Interval = TimeBomb_SpawnCnt = 0;
    // The loaded flag is set on success, so a failed load is tried again at the next stage start,
    // while a loaded table is kept across stages.
    if (!m_MysteryLoaded)
        if (std::optional<MysteryData> data = DataManager::LoadMysteryData(0)) {
            m_MysteryData = std::move(*data);
            m_MysteryData.InitTotal();
            m_MysteryLoaded = true;
        }
    if (!m_STreeLoaded)
        if (std::optional<S_TreeData> data = DataManager::LoadSTreeData(0)) {
            m_S_TreeData = std::move(*data);
            m_S_TreeData.InitTotal();
            m_STreeLoaded = true;
        }
}

engine::Object* ItemManager::CreateItem(ItemType type)
{
    // The first entry of the kind decides; with no template in it or no pool the result is null,
    // and later entries aren't tried. Callers must handle null.
    for (const ItemObj& entry : List_Item) {
        if (entry.m_ItemType != type)
            continue;
        ObjectPool* pool = ObjectPool::Instance();
        if (!entry.m_ItemObj || !pool)
            return nullptr;
        MatchManager* mm = Match();
        return pool->GetObject(entry.m_ItemObj, mm ? mm->m_gameField : nullptr);
    }
    return nullptr;
}

engine::Color ItemManager::GetColor(ColorType color) const
{
    int c = static_cast<int>(color);
    // Colours 1 to 6 map to entries 0 to 5, so red, the first entry, belongs to colour 1. The size
    // test covers a tint list shorter than six.
    if (c >= 1 && c <= 6 && c <= static_cast<int>(m_itemColor.size()))
        return m_itemColor[static_cast<std::size_t>(c - 1)];
    // The random index relies on Range leaving out its upper bound.
    if (color == ColorType::None && !m_itemColor.empty())
        return m_itemColor[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(m_itemColor.size())))];
    return {1, 1, 1, 1};
}

bool ItemManager::IsCreate(const Board& bd, bool lineTest, const std::vector<bool>& line,
    const std::optional<std::vector<bool>>& lineY, int live, Limits limits, bool noBonusTime, int& interval,
    int& spawnCnt, bool& create)
{
    // Tests run from position to pacing, and nothing is counted until all have passed. Example
    // with minExist 1, maxExist 3, interval 2, spawnCnt 1: with one piece live, interval at 2 and
    // no spawns yet, the call succeeds and the count becomes 1. A second call with two live fails,
    // as the minimum is met and the quota is used up.
    MatchManager* mm = Match();
    if (!mm || !mm->m_CSD)
        return false;
    const Stage& stage = *mm->m_CSD;
    if (lineTest) {
        // An index beyond the saved flags counts as off, so a short or empty column line blocks
        // those columns instead of reading out of range.
        auto on = [](const std::vector<bool>& flags, int i) {
            return i >= 0 && i < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(i)];
        };
        if (!on(line, bd.X))
            return false;
        // Stages saved without row lines spawn on every row.
        if (stage.isUseGravity && lineY && !on(*lineY, bd.Y))
            return false;
    }
    // A maximum of 0 turns the kind off, since the live count is then already at the limit.
    if (live >= limits.maxExist)
        return false;
    // Comes before the minimum test, so even a board short of this kind waits out the interval.
    if (interval < limits.interval)
        return false;
    // The quota binds once the minimum is on the board; below it, spawns go on past spawnCnt.
    if (live >= limits.minExist && spawnCnt >= limits.spawnCnt)
        return false;
    if (noBonusTime && mm->m_MatchState == MatchState::BonusTime)
        return false;
    // The flag stays set until IntervalApply consumes it, so several spawns between two calls
    // restart the pause just once.
    create = true;
    ++spawnCnt;
    return true;
}

// istop is handed on as the line test: when false, the spawn lines are ignored and just the counts
// and interval matter. Unlike the time bomb, a spiral may also appear during bonus time.
bool ItemManager::IsCreateSpiral(const Board& bd, bool istop)
{
    const Stage* s = Match() && Match()->m_CSD ? &*Match()->m_CSD : nullptr;
    if (!s)
        return false;
    return IsCreate(bd, istop, s->SpiralSpawnLine, s->SpiralSpawnLineY, SpiralItem::m_Count,
        {s->Spiral_MinExist, s->Spiral_MaxExist, s->Spiral_Interval, s->Spiral_SpawnCnt}, false, Spiral_Interval,
        Spiral_SpawnCnt, Spiral_Create);
}

// Donuts are tied to their spawn lines on every call, and bonus time doesn't stop them.
bool ItemManager::IsCreateDonut(const Board& bd)
{
    const Stage* s = Match() && Match()->m_CSD ? &*Match()->m_CSD : nullptr;
    if (!s)
        return false;
    return IsCreate(bd, true, s->DonutSpawnLine, s->DonutSpawnLineY, DonutItem::m_Count,
        {s->Donut_MinExist, s->Donut_MaxExist, s->Donut_Interval, s->Donut_SpawnCnt}, false, Donut_Interval,
        Donut_SpawnCnt, Donut_Create);
}

bool ItemManager::IsCreateTimeBomb(const Board& bd, bool istop)
{
    const Stage* s = Match() && Match()->m_CSD ? &*Match()->m_CSD : nullptr;
    if (!s)
        return false;
    return IsCreate(bd, istop, s->TimeBombSpawnLine, s->TimeBombSpawnLineY, TimeBombItem::m_Count,
        {s->TimeBomb_MinExist, s->TimeBomb_MaxExist, s->TimeBomb_Interval, s->TimeBomb_SpawnCnt}, true,
        TimeBomb_Interval, TimeBomb_SpawnCnt, TimeBomb_Create);
}

bool ItemManager::IsCreateMystery(const Board& bd)
{
    const Stage* s = Match() && Match()->m_CSD ? &*Match()->m_CSD : nullptr;
    if (!s)
        return false;
    return IsCreate(bd, true, s->MysterySpawnLine, s->MysterySpawnLineY, MysteryItem::m_Count,
        {s->Mystery_MinExist, s->Mystery_MaxExist, s->Mystery_Interval, s->Mystery_SpawnCnt}, true,
        Mystery_Interval, Mystery_SpawnCnt, Mystery_Create);
}

bool ItemManager::IsCreateChameleon(const Board& bd)
{
    const Stage* s = Match() && Match()->m_CSD ? &*Match()->m_CSD : nullptr;
    if (!s)
        return false;
    return IsCreate(bd, true, s->ChameleonSpawnLine, s->ChameleonSpawnLineY, ChameleonItem::m_Count,
        {s->Chameleon_MinExist, s->Chameleon_MaxExist, s->Chameleon_Interval, s->Chameleon_SpawnCnt}, true,
        Chameleon_Interval, Chameleon_SpawnCnt, Chameleon_Create);
}

bool ItemManager::IsCreateKey(const Board& bd, bool istop)
{
    const Stage* s = Match() && Match()->m_CSD ? &*Match()->m_CSD : nullptr;
    if (!s)
        return false;
    // Keys only make sense while a bottle cage waits for them.
    if (Board::ListBottlePanel.empty())
        return false;
    return IsCreate(bd, istop, s->KeySpawnLine, s->KeySpawnLineY, KeyItem::m_Count,
        {s->Key_MinExist, s->Key_MaxExist, s->Key_Interval, s->Key_SpawnCnt}, true, Key_Interval, Key_SpawnCnt,
        Key_Create);
}

// The interval restarts at 1, not 0, because this call already counts as the first step. With a
// limit of 2, a spawn followed by this call leaves 1, which still blocks; the next call without a
// spawn makes it 2 and opens the kind again.
void ItemManager::IntervalApply(int& interval, int& spawnCnt, bool& create)
{
    if (create) {
        create = false;
        spawnCnt = 0;
        interval = 1;
    } else {
        ++interval;
    }
}

void ItemManager::Spiral_IntervalApply() { IntervalApply(Spiral_Interval, Spiral_SpawnCnt, Spiral_Create); }
void ItemManager::Donut_IntervalApply() { IntervalApply(Donut_Interval, Donut_SpawnCnt, Donut_Create); }
void ItemManager::TimeBomb_IntervalApply() { IntervalApply(TimeBomb_Interval, TimeBomb_SpawnCnt, TimeBomb_Create); }
void ItemManager::Mystery_IntervalApply() { IntervalApply(Mystery_Interval, Mystery_SpawnCnt, Mystery_Create); }
void ItemManager::Chameleon_IntervalApply()
{
    IntervalApply(Chameleon_Interval, Chameleon_SpawnCnt, Chameleon_Create);
}
void ItemManager::Key_IntervalApply() { IntervalApply(Key_Interval, Key_SpawnCnt, Key_Create); }

// These record a spawn without checking any limit, so the count may pass the quota; IsCreate
// compares with >= and copes with that. Setting the flag makes the next IntervalApply restart the
// pause.
void ItemManager::Spiral_ItemCreateApply() { Spiral_Create = true, ++Spiral_SpawnCnt; }
void ItemManager::Donut_ItemCreateApply() { Donut_Create = true, ++Donut_SpawnCnt; }
void ItemManager::TimeBomb_ItemCreateApply() { TimeBomb_Create = true, ++TimeBomb_SpawnCnt; }
void ItemManager::Mystery_ItemCreateApply() { Mystery_Create = true, ++Mystery_SpawnCnt; }
void ItemManager::Chameleon_ItemCreateApply() { Chameleon_Create = true, ++Chameleon_SpawnCnt; }
void ItemManager::Key_ItemCreateApply() { Key_Create = true, ++Key_SpawnCnt; }

void ItemManager::Init_ObjectPool_Item()
{
    ObjectPool* pool = ObjectPool::Instance();
    if (!pool)
        return;
    // Stops at the first Normal entry; pooled objects of other kinds are left alone.
    for (const ItemObj& entry : List_Item)
        if (entry.m_ItemType == ItemType::Normal) {
            pool->Restore_Obj(entry.m_ItemObj);
            return;
        }
}
