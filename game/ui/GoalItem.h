#pragma once

#include "game/core/MissionInfo.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {
class ParticleSystem;
class UILabel;
class UISprite;
}

// One goal slot of the in-game display: the mission's picture and the count still to do,
// or a check mark once it is done.
class GoalItem : public engine::Component {
public:
    // The slot's designed local position (scene setting).
    engine::Vec3 m_LocalPos{};
    engine::UISprite* m_Sprite = nullptr;
    engine::UILabel* m_Label = nullptr;
    engine::Object* m_Check = nullptr;
    MissionInfo m_Info;
    // Played on each count change; optional.
    engine::ParticleSystem* m_HitEffect = nullptr;

    // Shows a mission as slot index of totalcnt slots.
    void SetInfo(const MissionInfo& info, int index, int totalcnt);
    // The count, or the check mark when it reached 0; eff plays the hit effect.
    void SetLabel(int num, bool per, bool eff);
    // The picture of a mission kind.
    void SetSprite(int kind);
    // The picture name of a mission kind; empty outside 1..40.
    static std::string GetMissionSpriteName(int kind);

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
};
