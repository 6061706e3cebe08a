#pragma once

#include "game/core/MissionEnums.h"
#include "game/match/MissionManager.h"

#include "tests/game/board/BoardTestField.h"

#include <vector>

// The missions as the pieces see them: every credit remembered.
class ObstacleMissions : public MissionManager {
public:
    struct Credit {
        engine::Object* target;
        MissionType type;
        MissionKind kind;
    };
    std::vector<Credit> credits;
    void MissionApply(engine::Object* target, MissionType type, MissionKind kind) override
    {
        credits.push_back({target, type, kind});
    }
};

// A floor field with recorded missions, stopped in the player's wait.
class ObstacleTestField : public BoardTestField {
public:
    ObstacleTestField();

    ObstacleMissions* missions = nullptr;
};
