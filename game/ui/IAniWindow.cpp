/*
 * Plays a window's closing clip through an animator bool and tells the waiting handlers when it
 * has ended. StartClip sets the bool or, when the clip cannot play, goes straight to EndClip,
 * which clears the bool and empties the handler list as it runs it.
 */
#include "game/ui/IAniWindow.h"

#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"

#include <utility>

std::uint64_t IAniWindow::AddEndAniCall(std::function<void()> handler)
{
    // The counter is raised before use, so the first id is 1 and 0 never names a handler.
    m_endAniCall.emplace_back(++m_nextCallId, std::move(handler));
    return m_nextCallId;
}

void IAniWindow::RemoveEndAniCall(std::uint64_t id)
{
    std::erase_if(m_endAniCall, [id](const auto& entry) { return entry.first == id; });
}

void IAniWindow::OnCreate() { m_animator = GetObject().GetComponent<engine::Animator>(); }

void IAniWindow::StartClip(const std::string& parameter)
{
    const engine::AnimatorController* controller = m_animator ? m_animator->Controller() : nullptr;
    if (!controller || !controller->Parameters().count(parameter) || !GetObject().ActiveInHierarchy()) {
        EndClip(parameter);
        return;
    }
    m_animator->SetBool(parameter, true);
}

void IAniWindow::EndClip(const std::string& parameter)
{
    if (m_animator && m_animator->Controller() && m_animator->Controller()->Parameters().count(parameter))
        m_animator->SetBool(parameter, false);
    // Taken out first: a handler may close the window, which may start another close.
    auto handlers = std::exchange(m_endAniCall, {});
    // Handlers run in the order they were added; one added during this loop goes into the emptied
    // list and waits for the next end.
    for (auto& [id, handler] : handlers)
        handler();
}
