/*
 * Blends a transform value from its current state to a target, one step per frame. The public
 * tasks return at once without a target; otherwise they read the starting value when they begin
 * and hand Linear a callback that writes the blend.
 */
#include "game/ui/TweenTasks.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <functional>

namespace {

// Runs apply(t) each frame from 0 to 1 over the seconds, on real time so menus move while paused.
engine::Task Linear(float seconds, std::function<void(float)> apply)
{
    // With zero or negative seconds the loop is skipped, so nothing is divided by zero and the end
    // value is set at once.
    float passed = 0;
    while (passed < seconds) {
        apply(std::clamp(passed / seconds, 0.0f, 1.0f));
        co_await engine::WaitFrame{};
        passed += engine::Time::UnscaledDelta();
    }
    // The last frame usually overshoots the duration, so the exact end value is written here.
    apply(1.0f);
}


} // namespace

engine::Task TweenTasks::Co_Scale(engine::Object* target, float scale, float seconds)
{
    if (!target)
        co_return;
    engine::Transform& transform = target->GetTransform();
    const engine::Vec3 from = transform.LocalScale();
    // The lambda may capture locals by reference because this coroutine's frame stays alive while
    // it awaits Linear.
    co_await Linear(seconds, [&](float t) { transform.SetLocalScale(engine::Lerp(from, engine::Vec3{scale, scale, scale}, t)); });
}

engine::Task TweenTasks::Co_Pop(engine::Object* target)
{
    if (!target)
        co_return;
    co_await Co_Scale(target, 1.5f, 0.2f);
    co_await engine::WaitSeconds{0.02f};
    co_await Co_Scale(target, 1.0f, 0.2f);
}

engine::Task TweenTasks::Co_Move(engine::Object* target, engine::Vec3 to, float seconds)
{
    if (!target)
        co_return;
    engine::Transform& transform = target->GetTransform();
    const engine::Vec3 from = transform.LocalPosition();
    co_await Linear(seconds, [&](float t) { transform.SetLocalPosition(engine::Lerp(from, to, t)); });
}

engine::Task TweenTasks::Co_Rotate(engine::Object* target, float degrees, float seconds)
{
    if (!target)
        co_return;
    engine::Transform& transform = target->GetTransform();
    const engine::Vec3 from = transform.LocalEuler();
    // Angles blend as plain numbers: from 350 to 10 turns back through 340 degrees, not on through
    // 20.
    co_await Linear(seconds, [&](float t) { transform.SetLocalEuler(engine::Lerp(from, engine::Vec3{from.x, from.y, degrees}, t)); });
}
