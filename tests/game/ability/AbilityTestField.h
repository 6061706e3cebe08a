#pragma once

#include "tests/game/board/BoardTestField.h"

#include "game/ability/AbilityManager.h"
#include "game/match/MissionManager.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

// One hit of a cell as an ability asked for it.
struct AbilityHit {
    int cell = -1;
    float time = 0;
    bool rangebrust = false;
    float delay = 0;
    bool combo = false;
};

// The ability runner with the board's hits recorded instead of run; consuming a cell
// still goes through the cell, so the partner's own part runs as in play.
class RecordingAbilityManager : public AbilityManager {
public:
    std::vector<AbilityHit> hits;
    std::vector<int> consumed;
    std::vector<std::pair<int, float>> jams;
    std::vector<std::string> sounds;
    // Abilities started, by name, with the cell they act around.
    std::vector<std::pair<std::string, int>> started;
    // Cells that take no jam and count for missions: a shot's jam ends there.
    std::set<int> jamStops;

    // Hit cells in the order they were hit.
    std::vector<int> HitCells() const;
    // How often a cell was hit.
    int HitsOn(int cell) const;
    // Hits at or after a time, up to another.
    std::vector<int> HitCellsBetween(float from, float to) const;
    void Forget();

protected:
    void BrustCell(Board* cell, bool rangebrust, float delay, bool sound, bool comboscore) override;
    void ConsumeCell(Board* cell) override;
    void JamCell(Board* cell, float delay) override;
    bool JamCarry(Board* cell, bool jam) override;
    void PlaySound(const std::string& clip) override;
    void OnAbilityStarted(const char* name, const Board* centre) override;
};

// Mission credits as the pieces gave them.
class RecordingMissions : public MissionManager {
public:
    std::vector<std::pair<MissionType, MissionKind>> credits;
    // Where each credit's icon starts.
    std::vector<engine::Object*> targets;
    void MissionApply(engine::Object* target, MissionType type, MissionKind kind) override
    {
        credits.emplace_back(type, kind);
        targets.push_back(target);
    }
    // The credits that started at one object.
    std::vector<std::pair<MissionType, MissionKind>> CreditsOf(const engine::Object* target) const
    {
        std::vector<std::pair<MissionType, MissionKind>> out;
        for (std::size_t i = 0; i < credits.size(); ++i)
            if (targets[i] == target)
                out.push_back(credits[i]);
        return out;
    }
};

// A floor field with the recording runner and missions.
class AbilityTestField : public BoardTestField {
public:
    AbilityTestField();
    ~AbilityTestField();

    // A piece of a kind and colour put in the cell.
    Item* Put(int x, int y, ItemType type, ColorType color = ColorType::RED);
    // Runs a task the way the display runs a booster's.
    void StartTaskOn(engine::Task task) { runner->StartTask(std::move(task)); }
    // Every cell holds a piece that bursts nothing on its own: normal pieces of colours that
    // never line up with the test pieces.
    void FillQuiet();

    RecordingAbilityManager* ability = nullptr;
    RecordingMissions* missions = nullptr;
    // A component of its own to run tasks on.
    engine::Component* runner = nullptr;
};
