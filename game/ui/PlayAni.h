#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Animator;
}

enum class AniPlay { Idle = 0, Tip = 1, Clear = 2 };

// Drives an animator through one boolean parameter per state ("Tip", "Clear"): one at a time
// is on, Idle has none.
class PlayAni : public engine::Component {
public:
    engine::Animator* animator = nullptr;
    AniPlay m_Play = AniPlay::Idle;
    AniPlay m_startPlay = AniPlay::Idle;

    // Switches to this state and keeps it.
    void StartAni(AniPlay play);
    // Switches to this state for one run of the animation, then back to Idle.
    void StartAniNoLoop(AniPlay play);

    // The animator parameter of a state ("" for Idle).
    static std::string ParameterOf(AniPlay play);

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnActivate() override;

private:
    void SetParameter(AniPlay play, bool value);
    engine::Task BackToIdleAfter(float seconds);
};
