#pragma once

#include "game/core/MissionEnums.h"

#include "engine/core/Component.h"

namespace engine {
class Object;
}

// The stage's missions. Only the credit entry is here yet; the missions
// themselves (goals, move limit, clear and fail) fill it in.
class MissionManager : public engine::Component {
public:
    // The missions of the scene, or none.
    static MissionManager* Instance();

    // Credits one unit of a mission; target is where the flying icon starts.
    virtual void MissionApply(engine::Object* target, MissionType type, MissionKind kind);

protected:
    void OnCreate() override;
    void OnRelease() override;

private:
    static inline MissionManager* s_Instance = nullptr;
};
