/*
 * Builds the ready-made tweens: the factories for transforms, colours and values pack a driver
 * lambda, and Make hands it to the engine's TweenManager. A driver is first called with begin set,
 * when it records any start values and shows nothing, then on each update with eased progress and
 * the loop step. Start values are thus taken when the tween really starts, after its delay or the
 * earlier parts of a sequence. Drivers hold plain pointers to what they move; the tween's target
 * ties it to the owning object, so killing by object ends it.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/IColorTarget.h"
#include "engine/tween/TweenManager.h"

#include <cmath>
#include <memory>

namespace engine {

namespace {

// The target may be null; killing by object then does not reach the tween, but its handle does.
Tween& Make(Object* target, Tween::Driver driver, float duration)
{
    auto tween = std::make_unique<Tween>(std::move(driver), duration);
    tween->SetTarget(target);
    return Engine::Get().Tweens().Add(std::move(tween));
}

// Tween of a value read by get and written by set; relative ends are offsets from the start.
template <class T, class Get, class Set>
Tween& MakeValue(Object* target, Get get, Set set, T to, float duration)
{
    return Make(target,
        [get, set, to, start = T{}, end = T{}](Tween& tw, float e, int step, bool begin) mutable {
            if (begin) {
                // With a current value of 2 and to 3, a relative tween ends at 5, an absolute one
                // at 3.
                start = get();
                end = tw.IsRelative() ? start + to : to;
                return;
            }
            // Incremental loops shift the whole move by step: from 2 to 5, step 1 at half progress
            // gives 2 + 3 + 1.5 = 6.5.
            T delta = end - start;
            set(start + delta * static_cast<float>(step) + delta * e);
        },
        duration);
}

// How a tween reads and writes one vector of a transform.
struct VectorProperty {
    Vec3 (*get)(const Transform&);
    void (*set)(Transform&, const Vec3&);
};

constexpr VectorProperty kWorldPosition{[](const Transform& t) { return t.Position(); },
                                        [](Transform& t, const Vec3& v) { t.SetPosition(v); }};
constexpr VectorProperty kLocalPosition{[](const Transform& t) { return t.LocalPosition(); },
                                        [](Transform& t, const Vec3& v) { t.SetLocalPosition(v); }};
constexpr VectorProperty kLocalScale{[](const Transform& t) { return t.LocalScale(); },
                                     [](Transform& t, const Vec3& v) { t.SetLocalScale(v); }};

Tween& MakeVector(Transform& t, VectorProperty property, const Vec3& to, float duration)
{
    Transform* tr = &t;
    return MakeValue<Vec3>(&t.GetObject(), [tr, property] { return property.get(*tr); },
        [tr, property](const Vec3& v) { property.set(*tr, v); }, to, duration);
}

// One axis only: the others keep whatever else sets them meanwhile.
Tween& MakeAxis(Transform& t, VectorProperty property, float Vec3::*axis, float to, float duration)
{
    Transform* tr = &t;
    return MakeValue<float>(&t.GetObject(), [tr, property, axis] { return property.get(*tr).*axis; },
        [tr, property, axis](float v) {
            // Read afresh on each update, so an X and a Y tween on the same transform can run
            // together.
            Vec3 now = property.get(*tr);
            now.*axis = v;
            property.set(*tr, now);
        },
        to, duration);
}

Tween& MakeAdditive(Transform& t, const Vec3& by, float duration, bool local)
{
    Transform* tr = &t;
    return Make(&t.GetObject(),
        [tr, by, local, last = Vec3{}](Tween&, float e, int step, bool begin) mutable {
            if (begin) {
                last = {};
                return;
            }
            // Only the change since the last update is applied, so moves add up.
            Vec3 now = by * static_cast<float>(step) + by * e;
            // With by 10 along an axis and progress 0.2, then 0.5, the changes applied are 2 and
            // 3.
            Vec3 change = now - last;
            last = now;
            if (local) tr->SetLocalPosition(tr->LocalPosition() + change);
            else tr->SetPosition(tr->Position() + change);
        },
        duration);
}

Object* OwnerOf(IColorTarget& target)
{
    // A cast across to Component, since IColorTarget does not derive from it. A target that is no
    // component has no owner, so killing by object does not find its tween.
    auto* c = dynamic_cast<Component*>(&target);
    return c ? &c->GetObject() : nullptr;
}

} // namespace

Tween& Tweens::Move(Transform& t, const Vec3& to, float duration)
{
    return MakeVector(t, kWorldPosition, to, duration);
}

Tween& Tweens::MoveX(Transform& t, float to, float duration)
{
    return MakeAxis(t, kWorldPosition, &Vec3::x, to, duration);
}

Tween& Tweens::MoveY(Transform& t, float to, float duration)
{
    return MakeAxis(t, kWorldPosition, &Vec3::y, to, duration);
}

Tween& Tweens::LocalMove(Transform& t, const Vec3& to, float duration)
{
    return MakeVector(t, kLocalPosition, to, duration);
}

Tween& Tweens::LocalMoveX(Transform& t, float to, float duration)
{
    return MakeAxis(t, kLocalPosition, &Vec3::x, to, duration);
}

Tween& Tweens::LocalMoveY(Transform& t, float to, float duration)
{
    return MakeAxis(t, kLocalPosition, &Vec3::y, to, duration);
}

Tween& Tweens::AdditiveMove(Transform& t, const Vec3& by, float duration)
{
    return MakeAdditive(t, by, duration, false);
}

Tween& Tweens::AdditiveLocalMove(Transform& t, const Vec3& by, float duration)
{
    return MakeAdditive(t, by, duration, true);
}

Tween& Tweens::Scale(Transform& t, const Vec3& to, float duration)
{
    return MakeVector(t, kLocalScale, to, duration);
}

Tween& Tweens::Scale(Transform& t, float to, float duration)
{
    return Scale(t, Vec3{to, to, to}, duration);
}

Tween& Tweens::ScaleX(Transform& t, float to, float duration)
{
    return MakeAxis(t, kLocalScale, &Vec3::x, to, duration);
}

Tween& Tweens::ScaleY(Transform& t, float to, float duration)
{
    return MakeAxis(t, kLocalScale, &Vec3::y, to, duration);
}

Tween& Tweens::Rotate(Transform& t, const Vec3& to, float duration, RotateMode mode)
{
    Transform* tr = &t;
    return Make(&t.GetObject(),
        [tr, to, mode, start = Vec3{}, end = Vec3{}](Tween& tw, float e, int step, bool begin) mutable {
            if (begin) {
                start = tr->LocalEuler();
                end = tw.IsRelative() ? start + to : to;
                // Fast passes each axis's difference through WrapAngle; a relative turn keeps its
                // full amount, so 720 gives two rounds.
                if (mode == RotateMode::Fast && !tw.IsRelative()) {
                    end = start + Vec3{WrapAngle(end.x - start.x), WrapAngle(end.y - start.y), WrapAngle(end.z - start.z)};
                }
                return;
            }
            Vec3 delta = end - start;
            tr->SetLocalEuler(start + delta * static_cast<float>(step) + delta * e);
        },
        duration);
}

Tween& Tweens::Jump(Transform& t, const Vec3& to, float power, int jumps, float duration)
{
    Transform* tr = &t;
    if (jumps < 1) jumps = 1;
    return Make(&t.GetObject(),
        [tr, to, power, jumps, start = Vec3{}, end = Vec3{}](Tween& tw, float e, int step, bool begin) mutable {
            if (begin) {
                start = tr->Position();
                end = tw.IsRelative() ? start + to : to;
                return;
            }
            Vec3 delta = end - start;
            Vec3 p = start + delta * static_cast<float>(step) + delta * e;
            // Each jump is a parabola peaking at power halfway through it.
            float f = e * jumps;
            // The fraction is the place within the current hop: with 2 jumps, progress 0.25 gives
            // f 0.5 and full height, while 0.5 gives f 0 and a landing.
            f -= std::floor(f);
            // No hop is added from progress 1 on, so an ease that overshoots does not start
            // another.
            if (e < 1) p.y += power * 4 * f * (1 - f);
            tr->SetPosition(p);
        },
        duration);
}

Tween& Tweens::Path(Transform& t, std::vector<Vec3> points, float duration, PathType type)
{
    Transform* tr = &t;
    return Make(&t.GetObject(),
        [tr, points = std::move(points), type, pts = std::vector<Vec3>{}, lengths = std::vector<float>{},
            total = 0.0f](Tween& tw, float e, int, bool begin) mutable {
            if (begin) {
                Vec3 start = tr->Position();
                pts.assign(1, start);
                // Relative points are offsets from the start, not from the point before.
                for (const Vec3& p : points) pts.push_back(tw.IsRelative() ? start + p : p);
                lengths.clear();
                total = 0;
                for (size_t i = 1; i < pts.size(); ++i) {
                    lengths.push_back(Distance(pts[i - 1], pts[i]));
                    total += lengths.back();
                }
                return;
            }
            // With no points lengths is empty, and with all points in one place there is no
            // distance to share out, so it goes straight to the last point.
            if (pts.size() < 2 || total <= 0) {
                if (!pts.empty()) tr->SetPosition(pts.back());
                return;
            }
            // Even speed along the polyline; the curve bends through the same points.
            float along = e * total;
            size_t seg = 0;
            // Lengths 3 and 1 with progress 0.875 give along 3.5: the first segment takes 3 and
            // 0.5 is left, halfway through the second. Stopping at the last segment keeps an
            // overshooting ease inside the arrays.
            while (seg + 1 < lengths.size() && along > lengths[seg]) {
                along -= lengths[seg];
                ++seg;
            }
            float u = lengths[seg] > 0 ? Clamp01(along / lengths[seg]) : 1;
            const Vec3& p1 = pts[seg];
            const Vec3& p2 = pts[seg + 1];
            if (type == PathType::Linear) {
                tr->SetPosition(Lerp(p1, p2, u));
                return;
            }
            // A missing neighbour at either end of the path is replaced by the segment's own end
            // point.
            const Vec3& p0 = seg > 0 ? pts[seg - 1] : p1;
            const Vec3& p3 = seg + 2 < pts.size() ? pts[seg + 2] : p2;
            float u2 = u * u, u3 = u2 * u;
            // Catmull-Rom: u 0 gives p1 and u 1 gives p2, while p0 and p3 only bend the way
            // between.
            Vec3 p = (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
            tr->SetPosition(p);
        },
        duration);
}

Tween& Tweens::ShakePosition(Transform& t, float duration, const Vec3& strength, int vibrato, bool fadeOut)
{
    Transform* tr = &t;
    if (vibrato < 1) vibrato = 1;
    Tween& tw = Make(&t.GetObject(),
        [tr, duration, strength, vibrato, fadeOut, origin = Vec3{}, offset = Vec3{}, lastStep = -1](
            Tween&, float e, int, bool begin) mutable {
            if (begin) {
                origin = tr->LocalPosition();
                lastStep = -1;
                return;
            }
            if (e >= 1) {
                tr->SetLocalPosition(origin);
                return;
            }
            // vibrato is the number of new offsets per second: 0.5 s at 10 gives steps 0 to 4, and
            // the offset holds in between.
            int stepNow = static_cast<int>(e * duration * vibrato);
            if (stepNow != lastStep) {
                lastStep = stepNow;
                // Fading uses the progress at which the offset is drawn, so one drawn halfway has
                // half strength.
                float k = fadeOut ? 1 - e : 1;
                offset = {Random::Range(-1.0f, 1.0f) * strength.x * k, Random::Range(-1.0f, 1.0f) * strength.y * k,
                    Random::Range(-1.0f, 1.0f) * strength.z * k};
            }
            tr->SetLocalPosition(origin + offset);
        },
        duration);
    // Steps are counted from eased progress, so a linear ease spaces them evenly in time; another
    // ease set by the caller changes that rhythm.
    tw.SetEase(Ease::Linear);
    return tw;
}

Tween& Tweens::Color(IColorTarget& target, const engine::Color& to, float duration)
{
    IColorTarget* c = &target;
    return MakeValue<engine::Color>(OwnerOf(target), [c] { return c->GetColor(); },
        [c](const engine::Color& v) { c->SetColor(v); }, to, duration);
}

Tween& Tweens::Alpha(IColorTarget& target, float to, float duration)
{
    IColorTarget* c = &target;
    // Rereads the colour on each update and changes only a, so a colour set elsewhere meanwhile is
    // kept.
    return MakeValue<float>(OwnerOf(target), [c] { return c->GetColor().a; },
        [c](float a) { engine::Color col = c->GetColor(); col.a = a; c->SetColor(col); }, to, duration);
}

// Both ends are given, so begin has nothing to read. From 0 to 10, at step 2 and half progress,
// the setter gets 25.
Tween& Tweens::Value(float from, float to, float duration, std::function<void(float)> setter)
{
    return Make(nullptr,
        [from, to, setter = std::move(setter)](Tween&, float e, int step, bool begin) {
            if (begin || !setter) return;
            setter(from + (to - from) * (static_cast<float>(step) + e));
        },
        duration);
}

Tween& Tweens::DelayedCall(float seconds, std::function<void()> fn)
{
    // With no driver nothing is shown; the tween only runs out its time, then calls fn. Zero
    // seconds still waits for the next frame.
    Tween& t = Make(nullptr, nullptr, seconds);
    t.SetEase(Ease::Linear).OnComplete(std::move(fn));
    return t;
}

// Added to the manager while still empty, because Place refuses without one. An empty sequence has
// zero length and completes at its first advance, so fill it in the frame that makes it.
Sequence& Tweens::NewSequence()
{
    auto seq = std::make_unique<Sequence>();
    return static_cast<Sequence&>(Engine::Get().Tweens().Add(std::move(seq)));
}

void Tweens::Kill(Object& target) { Engine::Get().Tweens().KillTarget(&target); }
// Acts on the whole object, so tweens on its other components end too.
void Tweens::Kill(Transform& target) { Engine::Get().Tweens().KillTarget(&target.GetObject()); }
void Tweens::Kill(TweenHandle handle) { Engine::Get().Tweens().Kill(handle); }
bool Tweens::IsTweening(const Object& target) { return Engine::Get().Tweens().IsTweening(&target); }

// Tweens inside a sequence are found too and count as playing while they wait their turn; once a
// tween is destroyed, its handle finds nothing and the answer is false.
bool Tweens::IsPlaying(TweenHandle handle)
{
    Tween* t = Engine::Get().Tweens().Find(handle);
    return t && t->IsPlaying();
}

} // namespace engine
