#pragma once

#include "game/core/MissionEnums.h"
#include "game/core/Stage.h"

#include "engine/core/Component.h"

namespace engine {
class Object;
}

// The stage's missions and its move counter. The goals themselves (counting, credit,
// clear and fail) fill in the rest.
class MissionManager : public engine::Component {
public:
    // The missions of the scene, or none.
    static MissionManager* Instance();

    // The stage being played (the controller's own copy).
    Stage* m_stage = nullptr;
    // A time bomb reached 0 during the last move.
    bool IsTimeBombOver = false;
    // Cause of the last failure.
    FailType m_FailType = FailType::None;

    // Stage start: the goals of the stage and its move counter.
    virtual void MissionSetting(Stage& stage);
    // Credits one unit of a mission; target is where the flying icon starts.
    virtual void MissionApply(engine::Object* target, MissionType type, MissionKind kind);
    // The display shows the moves left.
    void MoveLimitInit();
    // One move used; never below 0.
    void MoveLimitApply();
    // Once per accepted move: the food spawn counters.
    virtual void MissionInterval();

protected:
    void OnCreate() override;
    void OnRelease() override;

private:
    static inline MissionManager* s_Instance = nullptr;
};
