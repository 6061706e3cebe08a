#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/core/Time.h"

namespace engine {

void HeadlessBackend::PumpEvents(Input& input)
{
    for (const auto& e : m_pending) input.Push(e);
    m_pending.clear();
}

double HeadlessBackend::RealTime()
{
    // Called once at the start of each frame.
    m_time += Time::kFixedStep + m_extra;
    m_extra = 0;
    return m_time;
}

void HeadlessBackend::Draw()
{
    if (m_draw) m_draw();
}

} // namespace engine
