/*
 * Rocks its target back and forth in a single task that loops or runs once. OnBegin and OnActivate
 * both go through Actor, where m_IsPlay stops a second task from starting. Deactivation stops the
 * task and clears that flag, so the next activation can start again.
 */
#include "game/ui/Rocking.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/tween/Tweens.h"

void Rocking::Load(const engine::TemplateFields& fields)
{
    WorldObjectAnimation::Load(fields);
    if (fields.Has("Terget"))
        Terget = fields.ObjectAt("Terget");
    RotateZ_Max = fields.Int("RotateZ_Max", RotateZ_Max);
    RotateZ_Min = fields.Int("RotateZ_Min", RotateZ_Min);
    DelayTime = fields.Float("DelayTime", DelayTime);
    RepeatTime = fields.Float("RepeatTime", RepeatTime);
}

void Rocking::OnCreate() { m_StartPos = GetTransform().LocalPosition(); }

void Rocking::OnBegin()
{
    m_begun = true;
    if (!Terget)
        Terget = &GetObject();
    if (IsLoop)
        Actor();
}

void Rocking::OnActivate()
{
    // Before the first frame OnBegin starts it, once the target is known.
    if (m_begun && IsLoop)
        Actor();
}

void Rocking::OnDeactivate()
{
    const engine::Vec3& p = m_StartPos;
    // Compares the squared length, so the limit is a distance of 0.00001; a start position closer
    // to the origin is not written back.
    if (p.x * p.x + p.y * p.y + p.z * p.z >= 1e-10f)
        GetTransform().SetLocalPosition(m_StartPos);
    StopAllTasks();
    m_IsPlay = false;
}

void Rocking::Actor()
{
    if (!GetObject().ActiveInHierarchy() || m_IsPlay)
        return;
    m_IsPlay = true;
    StartTask(Sway());
}

engine::Task Rocking::Sway()
{
    engine::Object* target = Terget ? Terget : &GetObject();
    for (;;) {
        // When looping, the second wait covers the previous turn to RotateZ_Max and the first adds
        // a pause. With the defaults a full sway takes 0.1 + 1 + 1 = 2.1 seconds.
        co_await engine::WaitSeconds{DelayTime};
        co_await engine::WaitSeconds{RepeatTime};
        engine::Vec3 own = GetTransform().LocalEuler();
        engine::Tweens::Rotate(target->GetTransform(), {own.x, own.y, static_cast<float>(RotateZ_Min)}, RepeatTime);
        co_await engine::WaitSeconds{RepeatTime};
        own = GetTransform().LocalEuler();
        engine::Tweens::Rotate(target->GetTransform(), {own.x, own.y, static_cast<float>(RotateZ_Max)}, RepeatTime);
        if (!IsLoop) {
            // Cleared as the last turn starts, not when it ends.
            m_IsPlay = false;
            co_return;
        }
    }
}
