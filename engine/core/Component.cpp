/*
 * Moves a component between inactive and active and tells the engine's pass lists and task runner
 * about each change. SetEnabled funnels into UpdateLive, which compares the wanted state with
 * m_live and acts only on a difference. Release ends the cycle for good, after which neither tasks
 * nor delayed calls can be started.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

Component::~Component()
{
    // Current, not Get: a component may be destroyed when no engine is running.
    Engine* e = Engine::Current();
    if (e && (m_taskCount > 0 || m_invokeCount > 0)) e->Tasks().Release(this);
}

Transform& Component::GetTransform() const { return m_object->GetTransform(); }

void Component::SetEnabled(bool enabled)
{
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    UpdateLive();
}

bool Component::WantsLive() const
{
    return m_enabled && !m_released && m_object && m_object->ActiveInHierarchy();
}

void Component::UpdateLive()
{
    bool want = WantsLive();
    if (want && !m_live) {
        if (!m_created) {
            // Set before the hook, so a SetEnabled inside OnCreate cannot run it twice.
            m_created = true;
            OnCreate();
            // OnCreate may itself have changed the state.
            if (m_live || !WantsLive()) return;
        }
        m_live = true;
        Engine& engine = Engine::Get();
        // Queued until begun, so a later reactivation does not repeat OnBegin.
        if (!m_begun) engine.QueueBegin(this);
        engine.Enlist(this);
        OnActivate();
    } else if (!want && m_live) {
        // Cleared first, so a SetEnabled(false) from OnDeactivate finds nothing left to do.
        m_live = false;
        Engine::Get().Delist(this);
        Engine::Get().Tasks().StopAll(this);
        OnDeactivate();
    }
}

void Component::Release()
{
    if (m_released) return;
    if (m_live) {
        m_live = false;
        Engine::Get().Delist(this);
        Engine::Get().Tasks().StopAll(this);
        OnDeactivate();
    }
    // Set before OnRelease so the hook cannot reactivate the component; ReleaseTree runs twice per
    // destroy, and the second call returns at the top.
    m_released = true;
    if (m_created) OnRelease();
    Engine& e = Engine::Get();
    e.Tasks().Release(this);
    e.UnregisterComponent(this);
}

TaskHandle Component::StartTask(Task task)
{
    // Tests WantsLive rather than m_live, which is still false during OnCreate, so that hook can
    // start tasks.
    if (!WantsLive()) {
        Log::EngineError("task not started: '" + m_object->Name() + "' is inactive");
        return {};
    }
    return Engine::Get().Tasks().Start(this, std::move(task));
}

void Component::StopTask(TaskHandle handle) { Engine::Get().Tasks().Stop(handle); }
void Component::StopAllTasks() { Engine::Get().Tasks().StopAll(this); }
bool Component::IsTaskRunning(TaskHandle handle) const { return Engine::Get().Tasks().IsRunning(handle); }

InvokeHandle Component::Invoke(std::function<void()> fn, float seconds)
{
    if (m_released) return {};
    return Engine::Get().Tasks().Invoke(this, std::move(fn), seconds);
}

void Component::CancelInvoke(InvokeHandle handle) { Engine::Get().Tasks().Cancel(handle); }
void Component::CancelAllInvokes() { Engine::Get().Tasks().CancelAll(this); }
bool Component::IsInvoking(InvokeHandle handle) const { return Engine::Get().Tasks().IsPending(handle); }

void Component::SetFrameIdle(bool idle)
{
    if (m_frameIdle == idle) return;
    m_frameIdle = idle;
    // When inactive the flag is only stored; Enlist reads it at the next activation.
    if (m_live) Engine::Get().Relist(this);
}

void Component::SetLateFrameIdle(bool idle)
{
    if (m_lateIdle == idle) return;
    m_lateIdle = idle;
    if (m_live) Engine::Get().Relist(this);
}

void Component::Load(const TemplateFields&) {}

} // namespace engine
