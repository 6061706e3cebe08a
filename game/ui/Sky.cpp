/*
 * Activation finds the texture and starts an endless task that moves its horizontal offset once
 * per fixed step.
 */
#include "game/ui/Sky.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UIScrollingTexture.h"

void Sky::Load(const engine::TemplateFields& fields)
{
    speed = fields.Float("speed", speed);
    if (fields.Has("target"))
        target = fields.ComponentAt<engine::UIScrollingTexture>("target");
}

void Sky::OnActivate()
{
    // A target named in the template wins over the object's own texture.
    if (!target)
        target = GetObject().GetComponent<engine::UIScrollingTexture>();
    StartTask(Scroll());
}

engine::Task Sky::Scroll()
{
    for (;;) {
        co_await engine::WaitFixedStep{};
        Step(engine::Time::FixedStep());
    }
}

void Sky::Step(float seconds)
{
    newOffest += speed * seconds;
    // An offset of -1 is one whole picture, so a repeating texture can restart at 0: -0.995 moved
    // by -0.01 gives -1.005 and becomes 0.
    if (newOffest < -1)
        newOffest = 0;
    if (!target)
        return;
    engine::Rect uv = target->UVRect();
    uv.x = newOffest;
    target->SetUVRect(uv);
}
