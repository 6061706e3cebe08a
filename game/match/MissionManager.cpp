/*
 * Keeps the goals of the stage being played, its move counter and the rules for spawning food.
 * MissionSetting has to run first: it stores the stage pointer that the other methods read and
 * fills two parallel goal lists. A credit lowers the logical list at once, while the shown list
 * normally follows when the flying icon lands, so clearing never waits for an animation. The move
 * counter is the stage's own limit_Move, changed here and then pushed to the display. Food
 * spawning is paced by counters that MissionInterval advances and CreatFoodItem checks.
 */
#include "game/match/MissionManager.h"

#include "game/ability/AbilityManager.h"
#include "game/ability/EffectManager.h"
#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/board/Panel.h"
#include "game/board/PanelManager.h"
#include "game/board/items/FoodItem.h"
#include "game/board/items/TimeBombItem.h"
#include "game/core/Debug.h"
#include "game/core/SoundManager.h"
#include "game/core/Stage.h"
#include "game/match/MatchManager.h"
#include "game/ui/UI_ThreeMatch.h"

#include "engine/core/Random.h"

#include <algorithm>

MissionManager* MissionManager::Instance() { return s_Instance; }

void MissionManager::OnCreate()
{
    // The first instance created stays registered; a later one does not replace it, and OnRelease
    // clears the pointer only for the registered one.
    if (!s_Instance)
        s_Instance = this;
}

void MissionManager::OnBegin()
{
    Matchmgr = MatchManager::Instance();
    MatchUI = UI_ThreeMatch::Instance();
}

void MissionManager::OnRelease()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

// Falls back to the current instance while the pointer cached in OnBegin is null, so callers may
// run earlier; the result can still be null and is tested at each use.
UI_ThreeMatch* MissionManager::Display() const { return MatchUI ? MatchUI : UI_ThreeMatch::Instance(); }

MatchManager* MissionManager::Match() const { return Matchmgr ? Matchmgr : MatchManager::Instance(); }

// Writes the derived counts into the stage passed in and keeps a pointer to it, so the stage must
// outlive its use here.
void MissionManager::MissionSetting(Stage& stage)
{
    m_FailType = FailType::None;
    IsTimeBombOver = false;
    TimeBombOver = nullptr;
    // Must be set before MoveLimitInit and CountJamCells, which both read m_stage and would
    // otherwise work on the previous stage or on none.
    m_stage = &stage;
    m_MoveAddtype = MoveAddType::None;
    MoveLimitInit();
    if (UI_ThreeMatch* ui = Display())
        ui->ScoreUIInit();

    // A stage that lists no stele goal gets one derived from its panels. Only a panel whose value
    // equals its own cell index counts: of two stele panels in cells 10 and 11 that both carry
    // value 10, just the one in cell 10 is counted. The entry goes in front, so it takes slot 0
    // and survives the goal limit below. It stays in the stage, so a second call with the same
    // stage finds it and adds no other.
    bool hasStele = std::any_of(stage.missionInfo.begin(), stage.missionInfo.end(),
        [](const MissionInfo& m) { return m.type == MissionType::Stele; });
    if (!hasStele) {
        int anchors = 0;
        for (std::size_t i = 0; i < stage.panels.size(); ++i)
            for (const PanelData& p : stage.panels[i].listinfo)
                if (p.paneltype == PanelType::Stele && p.value == static_cast<int>(i))
                    ++anchors;
        if (anchors > 0) {
            MissionInfo stele;
            stele.type = MissionType::Stele;
            stele.kind = MissionKind::Stele;
            stele.count = anchors;
            stage.missionInfo.insert(stage.missionInfo.begin(), stele);
        }
    }

    // Sums the remaining defence, so a goal counts layers rather than cells: panels with defence 2
    // and 3 give 5, and a panel at 0 or below adds nothing.
    auto layers = [&stage](PanelType type) {
        int sum = 0;
        for (const Pannels& cell : stage.panels)
            for (const PanelData& p : cell.listinfo)
                if (p.paneltype == type && p.defence > 0)
                    sum += p.defence;
        return sum;
    };
    // Counts panels whatever their defence, for a goal that is credited per panel.
    auto panels = [&stage](PanelType type) {
        int n = 0;
        for (const Pannels& cell : stage.panels)
            for (const PanelData& p : cell.listinfo)
                if (p.paneltype == type)
                    ++n;
        return n;
    };
    Jam_RemainCnt = CountJamCells();
    // Counts that can be read off the board replace the ones in the stage data. Goals whose stage
    // flag is off, and kinds without a case here, keep the count they were loaded with.
    for (MissionInfo& m : stage.missionInfo) {
        if (stage.isOrderNMission && m.type == MissionType::OrderN) {
            switch (m.kind) {
            case MissionKind::Bread: m.count = layers(PanelType::Bread_Block); break;
            case MissionKind::LollyCage: m.count = layers(PanelType::Lolly_Cage); break;
            case MissionKind::IceCage: m.count = layers(PanelType::Ice_Cage); break;
            case MissionKind::Cracker: m.count = panels(PanelType::Cracker); break;
            case MissionKind::Bottle: m.count = layers(PanelType::Bottle_Cage); break;
            case MissionKind::S_Tree: m.count = layers(PanelType::S_Tree); break;
            default: break;
            }
        } else if (stage.isOrderSMission && m.type == MissionType::OrderS && m.kind == MissionKind::TimeBomb) {
            m.count = static_cast<int>(std::count(stage.items.begin(), stage.items.end(), ItemType::TimeBomb));
        } else if (stage.isWaferMission && m.type == MissionType::Wafer) {
            m.count = layers(PanelType::Wafer_floor);
        } else if (stage.isIceCreamMission && m.type == MissionType::IceCream) {
            m.count = layers(PanelType::IceCream_Block);
        } else if (stage.isJamMission && m.type == MissionType::Jam) {
            m.count = Jam_RemainCnt;
        }
    }

    List_MsInfo_Food.clear();
    if (stage.isFoodMission) {
        for (const MissionInfo& m : stage.missionInfo)
            if (m.type == MissionType::Food)
                List_MsInfo_Food.push_back(m);
        // The counters are cleared before the starting pieces are booked, because
        // CreatFoodItemApply raises food_Spawn and food_SpawnCnt for each food piece already on
        // the board and takes it off the number still to spawn.
        food_Spawn = false;
        food_Interval = 0;
        food_SpawnCnt = 0;
        for (ItemType t : stage.items) {
            int v = static_cast<int>(t);
            if (v >= static_cast<int>(ItemType::Misson_Food1) && v <= static_cast<int>(ItemType::Misson_Food6))
                CreatFoodItemApply(v);
        }
    }

    List_MsInfo_PC.clear();
    List_MsInfo_UI.clear();
    // Both lists are filled in step, so one index means the same goal in each, and the other
    // methods rely on that. Entries past MaxMissionCount are left out, so they are neither shown
    // nor needed for the clear; the food list above is not cut this way.
    for (const MissionInfo& m : stage.missionInfo) {
        if (static_cast<int>(List_MsInfo_PC.size()) >= MaxMissionCount)
            break;
        List_MsInfo_PC.push_back(m);
        List_MsInfo_UI.push_back(m);
    }
    if (UI_ThreeMatch* ui = Display())
        ui->MissionInit(List_MsInfo_UI);
    SequenceInit();
}

// A cell counts when it has at least one panel entry and none that rules it out. An empty marker
// or existing jam rules it out, and so does an indestructible panel that either holds no piece or
// does not allow TogetherMission. Panel types without registry information are ignored.
int MissionManager::CountJamCells() const
{
    if (!m_stage)
        return 0;
    PanelManager* registry = PanelManager::Instance();
    int cells = 0;
    for (const Pannels& cell : m_stage->panels) {
        if (cell.listinfo.empty())
            continue;
        bool counts = true;
        for (const PanelData& p : cell.listinfo) {
            if (p.paneltype == PanelType::Default_Empty || p.paneltype == PanelType::Jam) {
                counts = false;
                break;
            }
            const Panel* info = registry ? registry->GetPanelInfo(p.paneltype) : nullptr;
            if (!info)
                continue;
            if ((!info->ItemExist && !info->PanelDestroy) || (!info->TogetherMission && !info->PanelDestroy)) {
                counts = false;
                break;
            }
        }
        if (counts)
            ++cells;
    }
    return cells;
}

bool MissionManager::HasMissionType(MissionType type) const
{
    if (!m_stage)
        return false;
    switch (type) {
    case MissionType::OrderN: return m_stage->isOrderNMission;
    case MissionType::OrderS: return m_stage->isOrderSMission;
    case MissionType::Wafer: return m_stage->isWaferMission;
    case MissionType::Food: return m_stage->isFoodMission;
    case MissionType::Bear: return m_stage->isBearMission;
    case MissionType::IceCream: return m_stage->isIceCreamMission;
    case MissionType::Jam: return m_stage->isJamMission;
    // The remaining types, stele among them, have no flag in this switch and pass; whether such a
    // goal exists is then settled by the search by kind.
    default: return true;
    }
}

// Skips finished entries, so two goals of the same kind are used up in list order, and a credit
// through the returned index cannot take a count below 0. Returns -1 when nothing of that kind is
// open.
int MissionManager::FirstOpenEntry(MissionKind kind) const
{
    for (std::size_t i = 0; i < List_MsInfo_PC.size(); ++i)
        if (List_MsInfo_PC[i].kind == kind && List_MsInfo_PC[i].count > 0)
            return static_cast<int>(i);
    return -1;
}

// The type only decides whether the credit is accepted; the entry itself is found by kind. Surplus
// credits are dropped once no entry of the kind is open.
void MissionManager::MissionApply(engine::Object* target, MissionType type, MissionKind kind)
{
    if (!HasMissionType(type))
        return;
    int i = FirstOpenEntry(kind);
    if (i < 0)
        return;
    std::size_t at = static_cast<std::size_t>(i);
    --List_MsInfo_PC[at].count;
    UI_ThreeMatch* ui = Display();
    // Jam has no flying icon, so both counts drop together and the display is updated right away.
    if (kind == MissionKind::Jam) {
        --List_MsInfo_UI[at].count;
        if (ui)
            ui->MissionUpdate(i, List_MsInfo_UI[at]);
        return;
    }
    // Runs when the icon arrives. The size is tested again because the list may have been refilled
    // in the meantime.
    auto done = [this, i, at] {
        if (at >= List_MsInfo_UI.size())
            return;
        --List_MsInfo_UI[at].count;
        if (UI_ThreeMatch* d = Display())
            d->MissionUpdate(i, List_MsInfo_UI[at]);
    };
    int sequence = at < oder_speed.size() ? oder_speed[at] : 0;
    if (ui)
        StartTask(ui->GetMissionItemAnim(target, i, kind, sequence, type == MissionType::Food, done));
    else
        done();
    // The slot's number runs 0, 1, 2, 3, 4, 5 and then starts at 0 again; the icon above was given
    // the value from before this step.
    if (at < oder_speed.size() && ++oder_speed[at] > 5)
        oder_speed[at] = 0;
}

// Works like MissionApply but without the stage flag test, since stele goals have no flag;
// steletype is passed on to the icon animation.
void MissionManager::MissionApply_Stele(engine::Object* target, MissionType, MissionKind kind, int steletype)
{
    int i = FirstOpenEntry(kind);
    if (i < 0)
        return;
    std::size_t at = static_cast<std::size_t>(i);
    --List_MsInfo_PC[at].count;
    auto done = [this, i, at] {
        if (at >= List_MsInfo_UI.size())
            return;
        --List_MsInfo_UI[at].count;
        if (UI_ThreeMatch* d = Display())
            d->MissionUpdate(i, List_MsInfo_UI[at]);
    };
    int sequence = at < oder_speed.size() ? oder_speed[at] : 0;
    if (UI_ThreeMatch* ui = Display())
        StartTask(ui->GetMissionItemAnim_Stele(target, i, kind, sequence, true, steletype, done));
    else
        done();
    if (at < oder_speed.size() && ++oder_speed[at] > 5)
        oder_speed[at] = 0;
}

void MissionManager::MissionPlusCount(MissionType type, MissionKind kind, int cnt)
{
    if (!HasMissionType(type))
        return;
    // Takes the first entry of the kind even when its count is 0, so a finished goal can open
    // again. Both lists rise by the same amount, which preserves the difference made by icons
    // still in flight.
    for (std::size_t i = 0; i < List_MsInfo_PC.size(); ++i) {
        if (List_MsInfo_PC[i].kind != kind)
            continue;
        List_MsInfo_PC[i].count += cnt;
        List_MsInfo_UI[i].count += cnt;
        if (UI_ThreeMatch* ui = Display())
            ui->MissionUpdate(static_cast<int>(i), List_MsInfo_UI[i]);
        return;
    }
}

int MissionManager::GetMissionLeftCnt(MissionType, MissionKind kind) const
{
    for (const MissionInfo& m : List_MsInfo_PC)
        if (m.kind == kind)
            return m.count;
    return 0;
}

bool MissionManager::CheckMissionClear() const
{
    // Uses the logical counts, so it can be true while icons are still flying. An empty goal list
    // also gives true.
    return std::all_of(List_MsInfo_PC.begin(), List_MsInfo_PC.end(), [](const MissionInfo& m) { return m.count <= 0; });
}

// The bomb is tested first, so it is the recorded cause when the moves have run out as well.
// Without a failure m_FailType keeps its earlier value.
bool MissionManager::CheckMissionFail()
{
    if (IsTimeBombOver) {
        m_FailType = FailType::TimeBombOver;
        return true;
    }
    if (m_stage && m_stage->limit_Move <= 0) {
        m_FailType = FailType::Limit_Move;
        return true;
    }
    return false;
}

// With an exploded bomb, complete runs after about 1.3 seconds of effects; otherwise it runs
// without any wait. The bomb's position is read after the first pause, so the piece has to exist
// until then.
engine::Task MissionManager::MissionFailAnimation(std::function<void()> complete)
{
    if (IsTimeBombOver && TimeBombOver) {
        Item* bomb = TimeBombOver;
        EffectManager* effects = EffectManager::Instance();
        if (effects && bomb->m_SpriteRender)
            effects->SignEffect(bomb->m_SpriteRender, 0.5f);
        co_await engine::WaitSeconds{0.3f};
        // Fetched again because the manager may have changed or gone during the wait.
        if (EffectManager* later = EffectManager::Instance())
            later->BigBrustEffect(bomb->GetTransform().Position());
        if (AbilityManager* abilities = AbilityManager::Instance())
            abilities->Shake(0.3f);
        SoundManager::Instance().PlayEffect("timebomb_explode");
        co_await engine::WaitSeconds{1.0f};
    }
    if (complete)
        complete();
}

void MissionManager::MoveLimitInit()
{
    if (UI_ThreeMatch* ui = Display())
        ui->MoveLimitSetting(m_stage ? m_stage->limit_Move : 0);
}

// The counter stops at 0. The warning belongs to the step that lands on exactly 5, so going from 6
// to 5 triggers it and going from 5 to 4 does not; it can come again after a continue has added
// moves.
void MissionManager::MoveLimitApply()
{
    if (!m_stage || m_stage->limit_Move <= 0)
        return;
    --m_stage->limit_Move;
    UI_ThreeMatch* ui = Display();
    if (!ui)
        return;
    ui->MoveLimitSetting(m_stage->limit_Move);
    if (m_stage->limit_Move == 5)
        ui->MoveWarning();
}

void MissionManager::MissionInterval()
{
    if (!m_stage || !m_stage->isFoodMission)
        return;
    // A spawn since the last call restarts the pacing here rather than at the spawn, so several
    // pieces can enter during one refill. With a stage interval of 3 and room for more food, this
    // call leaves food_Interval at 1 and the third call reaches 3, which lets CreatFoodItem place
    // food again.
    if (food_Spawn) {
        food_Spawn = false;
        food_Interval = 0;
        food_SpawnCnt = 0;
    }
    // One step per move; looping here would wait on a count that cannot change within it.
    if (FoodItem::m_Count < m_stage->food_MaxExist)
        ++food_Interval;
}

// The moves are added only when the display's animation calls start, or at once without a display.
// m_MoveAddtype stays set until Co_MoveAdd finishes.
void MissionManager::MoveAddCnt(MoveAddType type, int add, std::function<void()> endAction)
{
    m_MoveAddtype = type;
    auto start = [this, add, endAction] { StartTask(Co_MoveAdd(add, endAction)); };
    if (UI_ThreeMatch* ui = Display())
        ui->MoveCountAni(add, start);
    else
        start();
}

// One move every 0.15 seconds, so 5 moves take about 0.75 seconds. With add at 0 or below,
// endAction follows without a wait. The type is reset first, so endAction already sees None and
// may start another addition.
engine::Task MissionManager::Co_MoveAdd(int add, std::function<void()> endAction)
{
    for (int i = 0; i < add; ++i) {
        if (m_stage) {
            ++m_stage->limit_Move;
            if (UI_ThreeMatch* ui = Display())
                ui->MoveLimitSetting(m_stage->limit_Move);
        }
        co_await engine::WaitSeconds{0.15f};
    }
    m_MoveAddtype = MoveAddType::None;
    if (endAction)
        endAction();
}

// The value selects both the help and the number of bonus pieces. Values 0 to 2 add 5 moves and
// give bombs at 4 or less a count of 5; values 3 to 5 raise every bomb by 5 and top the moves up
// to 5. The pieces number type or type - 3, so value 4 places one. Other values do nothing, and
// play is not resumed from here.
void MissionManager::ContinueBonus(GameContinueType continueType)
{
    int type = static_cast<int>(continueType);
    MatchManager* mm = Match();
    auto bombs = [mm](const std::function<void(TimeBombItem&)>& change) {
        if (!mm)
            return;
        for (Board* b : mm->m_ListBoard)
            if (auto* bomb = dynamic_cast<TimeBombItem*>(b->m_item))
                change(*bomb);
    };
    // The continue's bonus pieces (0, 1 or 2) are placed before play resumes; the controller
    // runs them so that a restart mid-flight stops them with the attempt.
    auto resume = [mm](int itemCount) {
        if (mm)
            mm->Continue_BonusItem(itemCount, [mm] { mm->SetMatchState(MatchState::Playing); });
    };
    if (type >= 0 && type <= 2) {
        MoveAddCnt(MoveAddType::Continue, 5, [this, bombs, resume, type] {
            // Has to be cleared before play resumes, because CheckMissionFail reports a failure
            // for as long as it is set.
            IsTimeBombOver = false;
            bombs([](TimeBombItem& bomb) {
                if (bomb.m_Value <= 4)
                    bomb.m_TimeBombCnt(5);
            });
            resume(type);
        });
    } else if (type >= 3 && type <= 5) {
        auto end = [this, bombs, resume, type] {
            IsTimeBombOver = false;
            bombs([](TimeBombItem& bomb) { bomb.m_TimeBombCnt(bomb.m_Value + 5); });
            resume(type - 3);
        };
        // Only the shortfall is added: with 2 moves left 3 are added, and with 5 or more the bombs
        // are handled at once without any move animation.
        int left = m_stage ? m_stage->limit_Move : 0;
        if (left > 4)
            end();
        else
            MoveAddCnt(MoveAddType::Continue, 5 - left, end);
    }
}

bool MissionManager::CreatFoodItem(Board* bd, bool istop)
{
    if (!bd || !m_stage || !m_stage->isFoodMission)
        return false;
    // At a top cell food may enter only in the marked columns, and with gravity also only in the
    // marked rows when the stage has row marks. The unsigned casts turn a negative coordinate into
    // a huge one, which the size tests reject.
    if (istop) {
        std::size_t x = static_cast<std::size_t>(bd->X), y = static_cast<std::size_t>(bd->Y);
        if (x >= m_stage->foodSpawnLine.size() || !m_stage->foodSpawnLine[x])
            return false;
        if (m_stage->isUseGravity && m_stage->foodSpawnLineY &&
            (y >= m_stage->foodSpawnLineY->size() || !(*m_stage->foodSpawnLineY)[y]))
            return false;
    }
    // Three limits must all allow the piece: the food present, the moves since the last spawn and
    // the pieces spawned since the counters were reset.
    if (FoodItem::m_Count >= m_stage->food_MaxExist || food_Interval < m_stage->food_Interval ||
        food_SpawnCnt >= m_stage->food_SpawnCnt)
        return false;
    // Each open entry is listed once whatever its count, so a goal with more food left gets no
    // extra weight in the pick.
    fool_indexlist.clear();
    for (std::size_t i = 0; i < List_MsInfo_Food.size(); ++i)
        if (List_MsInfo_Food[i].count > 0)
            fool_indexlist.push_back(static_cast<int>(i));
    if (fool_indexlist.empty())
        return false;
    int pick = fool_indexlist[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(fool_indexlist.size())))];
    // Food kinds and their piece types differ by a fixed offset of 69. CreatFoodItemApply
    // subtracts the same number, so the two places and both enums must change together.
    int piece = static_cast<int>(List_MsInfo_Food[static_cast<std::size_t>(pick)].kind) + 69;
    // The counters are touched only after the piece was really placed, so a refused placement uses
    // up nothing.
    if (!bd->GenItem(static_cast<ItemType>(piece), ColorType::None, true, false))
        return false;
    CreatFoodItemApply(piece);
    return true;
}

// Books one food piece, whether spawned or on the board from the start. An entry may fall below 0
// when the board starts with more food than its goal asks for; CreatFoodItem then treats it as
// used up.
void MissionManager::CreatFoodItemApply(int piece)
{
    food_Spawn = true;
    ++food_SpawnCnt;
    for (MissionInfo& m : List_MsInfo_Food)
        if (static_cast<int>(m.kind) == piece - 69) {
            --m.count;
            break;
        }
}

void MissionManager::SequenceInit() { oder_speed.fill(0); }

// Changes only the number shown; limit_Move stays as it is.
void MissionManager::ApplyOfBonusTime(int remainmove)
{
    if (UI_ThreeMatch* ui = Display())
        ui->MoveLimitSetting(remainmove);
}
