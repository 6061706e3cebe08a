#pragma once

#include "engine/core/Component.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class AnimationClip;
class AnimatorController;

// Plays the states of a controller on its object: bool parameters drive the transitions,
// Play jumps to a state from its start, and the current state's clip is sampled every frame.
class Animator : public Component {
public:
    struct StateInfo {
        std::string name;
        // Seconds one pass of the state's clip takes at its speed.
        float length = 0;
        // Passes made so far (past 1 for a looping state).
        float normalizedTime = 0;
        bool loop = false;
    };

    Animator();
    ~Animator() override;

    // The controller played; the animator enters its default state.
    void SetController(const AnimatorController* controller);
    // Loads the controller at a resource path (animations/PATH.json); false when missing.
    bool SetController(const std::string& path);
    // Takes ownership of a controller made in code.
    void SetOwnedController(std::unique_ptr<AnimatorController> controller);
    const AnimatorController* Controller() const { return m_controller; }

    // Bool parameters; unknown names are logged once and ignored.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    // Jumps to a state and plays it from its start; an unknown state is logged and ignored.
    void Play(const std::string& state);
    // The state now playing on layer 0 (the only layer).
    StateInfo GetCurrentStateInfo(int layer = 0) const;
    // True while that state is the current one.
    bool IsInState(const std::string& state) const { return m_current == state; }
    // Length and normalised time of layer 0's state.
    float CurrentStateLength() const { return GetCurrentStateInfo().length; }
    float NormalizedTime() const { return GetCurrentStateInfo().normalizedTime; }

    // Playback speed of the whole animator.
    float speed = 1.0f;

    // Moves time on, fires events, samples and follows transitions (OnLateFrame does it).
    void Advance(float seconds);

    void Load(const TemplateFields& fields) override;

protected:
    void OnActivate() override;
    void OnLateFrame() override;

private:
    void Enter(const std::string& state);
    const AnimationClip* CurrentClip() const;
    float StateSpeed() const;
    void SampleNow();

    const AnimatorController* m_controller = nullptr;
    std::unique_ptr<AnimatorController> m_owned;
    std::map<std::string, bool> m_parameters;
    std::string m_current;
    float m_time = 0;
    // Bumped on every state change, so an event that changes state ends the pass that fired it.
    unsigned m_entered = 0;
};

} // namespace engine
