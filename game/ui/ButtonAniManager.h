#pragma once

#include "engine/core/Component.h"
#include "engine/render/AnimationEventReceiver.h"

namespace engine {
class Animator;
}

// Plays a button's idle, special, press, display and pop animations; the press, display and
// pop end on their animations' events.
class ButtonAniManager : public engine::Component, public engine::AnimationEventReceiver {
public:
    bool m_special_ani = false;
    bool default_ani = true;
    bool button_diplay = false;
    bool button_pop = false;
    engine::Animator* m_animator = nullptr;

    // Clears a held press and plays the idle or special state, the display and the pop.
    void Init();
    bool special_ani() const { return m_special_ani; }
    // Switching the special look off plays the press first.
    void special_ani(bool value);
    // Plays the press.
    void SetPressAni();
    void SetPressAniEnd();
    void ButtonDisplayEnd();
    void EndButtonPop();

    bool OnAnimationEvent(const std::string& method, const std::string& argument) override;
    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnActivate() override { Init(); }
};
