#pragma once

#include "engine/task/Task.h"
#include "engine/task/TaskRunner.h"

#include <cstddef>
#include <functional>

namespace engine {

class Object;
class Transform;
class TemplateFields;

// Behaviour attached to an Object. The engine calls the hooks:
// OnCreate once when first active; OnActivate / OnDeactivate on each real change of the
// active state; OnBegin before the first OnFrame; OnFrame and OnLateFrame once per frame
// while active; OnRelease when destroyed; OnAppPause and OnAppQuit for application events.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // The object this component is attached to.
    Object& GetObject() const { return *m_object; }
    // The transform of that object.
    Transform& GetTransform() const;

    // Own switch; the component is active when it is enabled and its object is active.
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // True between OnActivate and OnDeactivate.
    bool IsActive() const { return m_live; }

    // Starts a task owned by this component; it runs at once up to its first wait.
    TaskHandle StartTask(Task task);
    // Stops one of this component's tasks.
    void StopTask(TaskHandle handle);
    // Stops every task of this component.
    void StopAllTasks();
    // True while the task has not ended or been stopped.
    bool IsTaskRunning(TaskHandle handle) const;

    // Calls fn once after this many scaled seconds, unless cancelled first.
    InvokeHandle Invoke(std::function<void()> fn, float seconds);
    // Cancels one delayed call.
    void CancelInvoke(InvokeHandle handle);
    // Cancels every delayed call of this component.
    void CancelAllInvokes();
    // True while the delayed call is still to come.
    bool IsInvoking(InvokeHandle handle) const;

    // Takes its fields from a template; called before OnCreate.
    virtual void Load(const TemplateFields& fields);

protected:
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnBegin() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDeactivate() {}
    virtual void OnRelease() {}
    virtual void OnAppPause(bool paused) { (void)paused; }
    virtual void OnAppQuit() {}

    // Leaves the OnFrame (or OnLateFrame) pass while the hook has nothing to do, or joins it
    // again: a frame then skips idle components instead of calling each one to learn it.
    // Whatever gives the hook work again must rejoin before the hook would have run.
    void SetFrameIdle(bool idle);
    void SetLateFrameIdle(bool idle);

private:
    friend class Object;
    friend class Engine;
    friend class TaskRunner;

    bool WantsLive() const;
    void UpdateLive();
    void Release();

    Object* m_object = nullptr;
    std::size_t m_frameIndex = 0;
    // Place in the engine's list of components waiting to begin (npos: not in it).
    std::size_t m_beginSlot = static_cast<std::size_t>(-1);
    // Whether its class has an OnFrame or an OnLateFrame of its own.
    bool m_ownFrame = false;
    bool m_ownLate = false;
    // Out of that pass for now, though the class has the hook.
    bool m_frameIdle = false;
    bool m_lateIdle = false;
    int m_taskCount = 0;
    int m_invokeCount = 0;
    bool m_enabled = true;
    bool m_created = false;
    bool m_live = false;
    bool m_begun = false;
    bool m_released = false;
};

} // namespace engine
