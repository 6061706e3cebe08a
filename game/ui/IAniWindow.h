#pragma once

#include "engine/core/Component.h"
#include "engine/render/AnimationEventReceiver.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Animator;
}

// A window's close animation: CloseAni starts the clip, whose end event runs the handlers of
// EndAniCall once. The window stays on screen until then.
class IAniWindow : public engine::Component, public engine::AnimationEventReceiver {
public:
    // Adds a handler run once when the close clip ends.
    std::uint64_t AddEndAniCall(std::function<void()> handler);
    // Removes a handler added before.
    void RemoveEndAniCall(std::uint64_t id);
    // Starts the close clip.
    virtual void CloseAni() = 0;

protected:
    void OnCreate() override;
    // Sets the controller's bool; a window without that parameter ends its clip at once, as a
    // clip that never plays would leave the window open for good.
    void StartClip(const std::string& parameter);
    // The clip's end event: clears the bool and runs the handlers once.
    void EndClip(const std::string& parameter);

    engine::Animator* m_animator = nullptr;

private:
    std::vector<std::pair<std::uint64_t, std::function<void()>>> m_endAniCall;
    std::uint64_t m_nextCallId = 0;
};
