#pragma once

#include "game/core/MissionEnums.h"
#include "game/core/MissionInfo.h"

#include "engine/core/Component.h"
#include "engine/task/Task.h"

#include <array>
#include <functional>
#include <vector>

namespace engine {
class Object;
}

class Board;
class Item;
class MatchManager;
class Stage;
class UI_ThreeMatch;

// The goals of the stage being played and its move counter: what the clear is
// decided on, what the display shows, and the food that food missions spawn.
class MissionManager : public engine::Component {
public:
    using MoveAddType = ::MoveAddType;

    // The missions of the scene, or none.
    static MissionManager* Instance();

    MatchManager* Matchmgr = nullptr;
    UI_ThreeMatch* MatchUI = nullptr;
    // The stage being played (the controller's copy).
    Stage* m_stage = nullptr;
    // Logical counts; these decide the clear.
    std::vector<MissionInfo> List_MsInfo_PC;
    // Shown counts; lowered when a flying icon arrives.
    std::vector<MissionInfo> List_MsInfo_UI;
    // Per food mission, the food pieces still to spawn.
    std::vector<MissionInfo> List_MsInfo_Food;
    // Per goal slot, the sequence number handed to the next flying icon.
    std::array<int, 4> oder_speed{};
    bool IsTimeBombOver = false;
    Item* TimeBombOver = nullptr;
    FailType m_FailType = FailType::None;
    // Cells that can still receive jam, counted at stage start.
    int Jam_RemainCnt = 0;
    int MaxMissionCount = 4;
    MoveAddType m_MoveAddtype = MoveAddType::None;
    std::vector<int> fool_indexlist;
    bool food_Spawn = false;
    int food_Interval = 0;
    int food_SpawnCnt = 0;

    // Stage start: goals counted, display prepared.
    virtual void MissionSetting(Stage& stage);
    // Credits one piece of a mission; target is where the flying icon starts.
    virtual void MissionApply(engine::Object* target, MissionType type, MissionKind kind);
    // Credits one uncovered stele; the icon has the stele's shape.
    void MissionApply_Stele(engine::Object* target, MissionType type, MissionKind kind, int steletype);
    // Raises a mission's count (ice cream that grows).
    void MissionPlusCount(MissionType type, MissionKind kind, int cnt);
    // Logical count of the first entry of that kind; 0 when there is none.
    int GetMissionLeftCnt(MissionType type, MissionKind kind) const;
    // True when every logical count is done.
    bool CheckMissionClear() const;
    // True when a time bomb went off or no moves are left; records the cause.
    bool CheckMissionFail();
    // The fail animation, then complete.
    engine::Task MissionFailAnimation(std::function<void()> complete);
    // The display shows the move counter.
    void MoveLimitInit();
    // One move used.
    void MoveLimitApply();
    // Once per accepted move: the food spawn counters.
    virtual void MissionInterval();
    // Adds moves one by one, then endAction.
    void MoveAddCnt(MoveAddType type, int add, std::function<void()> endAction);
    // Continue after a failure.
    void ContinueBonus(GameContinueType continueType);
    // Places a food piece in bd during the refill when the food rules allow.
    bool CreatFoodItem(Board* bd, bool istop);
    // All goal slots' icon sequence numbers back to 0.
    void SequenceInit();
    // The display shows remainmove as the move count.
    void ApplyOfBonusTime(int remainmove);

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnRelease() override;

private:
    bool HasMissionType(MissionType type) const;
    int FirstOpenEntry(MissionKind kind) const;
    void CreatFoodItemApply(int piece);
    int CountJamCells() const;
    engine::Task Co_MoveAdd(int add, std::function<void()> endAction);
    UI_ThreeMatch* Display() const;
    MatchManager* Match() const;

    static inline MissionManager* s_Instance = nullptr;
};
