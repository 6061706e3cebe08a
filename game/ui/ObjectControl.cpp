/*
 * Shows the listed objects in turn on activation through one task; deactivation stops that task
 * before hiding them, so no pending step can show an object again afterwards.
 */
#include "game/ui/ObjectControl.h"

#include "game/ui/TemplateLists.h"

#include "engine/core/Object.h"

void ObjectControl::Load(const engine::TemplateFields& fields) { m_ListObj = TemplateLists::Objects(fields, "m_ListObj"); }

void ObjectControl::OnCreate()
{
    for (engine::Object* o : m_ListObj)
        if (o)
            o->SetActive(false);
}

void ObjectControl::OnActivate()
{
    StopAllTasks();
    StartTask(ShowInTurn());
}

void ObjectControl::OnDeactivate()
{
    StopAllTasks();
    for (auto it = m_ListObj.rbegin(); it != m_ListObj.rend(); ++it)
        if (*it)
            (*it)->SetActive(false);
}

engine::Task ObjectControl::ShowInTurn()
{
    bool first = true;
    for (engine::Object* o : m_ListObj) {
        if (!o)
            continue;
        // The wait comes before every object but the first: three objects appear at about 0, 0.1
        // and 0.2 s. Null entries cost no delay.
        if (!first)
            co_await engine::WaitSeconds{m_DelayTime};
        first = false;
        o->SetActive(true);
    }
}
