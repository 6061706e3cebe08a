#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace engine {

class IColorTarget;
class Object;
class Transform;

enum class RotateMode { Fast, FastBeyond360 };
enum class PathType { Linear, CatmullRom };

// Makes tweens. Tweens of a transform or colour belong to its object; all run on the
// running engine. Returned references are for chaining settings now; keep a Handle().
class Tweens {
public:
    // World position to a point.
    static Tween& Move(Transform& t, const Vec3& to, float duration);
    static Tween& MoveX(Transform& t, float to, float duration);
    static Tween& MoveY(Transform& t, float to, float duration);
    // Local position to a point.
    static Tween& LocalMove(Transform& t, const Vec3& to, float duration);
    static Tween& LocalMoveX(Transform& t, float to, float duration);
    static Tween& LocalMoveY(Transform& t, float to, float duration);
    // Moves by an offset, adding to whatever else moves the transform at the same time.
    static Tween& AdditiveMove(Transform& t, const Vec3& by, float duration);
    static Tween& AdditiveLocalMove(Transform& t, const Vec3& by, float duration);
    // Local scale.
    static Tween& Scale(Transform& t, const Vec3& to, float duration);
    static Tween& Scale(Transform& t, float to, float duration);
    static Tween& ScaleX(Transform& t, float to, float duration);
    static Tween& ScaleY(Transform& t, float to, float duration);
    // Local Euler rotation in degrees; Fast takes the short way, FastBeyond360 turns fully.
    static Tween& Rotate(Transform& t, const Vec3& to, float duration, RotateMode mode = RotateMode::Fast);
    // Jumps to a world point in arcs of the given height.
    static Tween& Jump(Transform& t, const Vec3& to, float power, int jumps, float duration);
    // Follows world points from the current position.
    static Tween& Path(Transform& t, std::vector<Vec3> points, float duration, PathType type = PathType::Linear);
    // Shakes the local position around where it is, fading out, and puts it back.
    static Tween& ShakePosition(Transform& t, float duration, const Vec3& strength, int vibrato = 10, bool fadeOut = true);
    // Colour and alpha of a component with a colour.
    static Tween& Color(IColorTarget& target, const engine::Color& to, float duration);
    static Tween& Alpha(IColorTarget& target, float to, float duration);
    // A number handed to a setter.
    static Tween& Value(float from, float to, float duration, std::function<void(float)> setter);
    // Calls fn after a time (a tween, so it is not tied to any component).
    static Tween& DelayedCall(float seconds, std::function<void()> fn);
    // An empty sequence.
    static Sequence& NewSequence();

    // Kills the tweens of an object (no completion).
    static void Kill(Object& target);
    static void Kill(Transform& target);
    static void Kill(TweenHandle handle);
    // True while a tween of the object plays.
    static bool IsTweening(const Object& target);
    // True while the tween plays.
    static bool IsPlaying(TweenHandle handle);
};

} // namespace engine
