#pragma once

#include "engine/core/Backend.h"
#include "engine/input/Input.h"

#include <functional>
#include <vector>

namespace engine {

// No window: frames of exactly 1/60 s on a simulated clock, events fed by the caller,
// drawing by an optional hook (the offscreen renderer for screenshots).
class HeadlessBackend : public Backend {
public:
    void PumpEvents(Input& input) override;
    double RealTime() override;
    void Draw() override;

    // Queues an event for the next frame.
    void Queue(const Input::RawEvent& event) { m_pending.push_back(event); }
    // Lets real time run ahead of frames (a stall).
    void AddRealTime(double seconds) { m_extra += seconds; }
    // Sets what draws each frame.
    void SetDrawHook(std::function<void()> hook) { m_draw = std::move(hook); }

private:
    std::vector<Input::RawEvent> m_pending;
    std::function<void()> m_draw;
    double m_time = 0;
    double m_extra = 0;
};

} // namespace engine
