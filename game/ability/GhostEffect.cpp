/*
 * Sends a pooled object in a straight tween between two objects' positions and times its return to
 * the end of that tween.
 */
#include "game/ability/GhostEffect.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void GhostEffect::SetInfo(engine::Object* start, engine::Object* end, float distance, float startDepth, float endDepth)
{
    (void)distance;
    (void)startDepth;
    (void)endDepth;
    if (!start || !end) {
        ReStore();
        return;
    }
    // A reused instance must drop a move left from its last flight.
    engine::Tweens::Kill(GetTransform());
    GetTransform().SetPosition(start->GetTransform().Position());
    engine::Vec3 to = end->GetTransform().Position();
    to.z -= 2.0f;
    engine::Tweens::Move(GetTransform(), to, kFlightTime);
    SetRestoreTime(kFlightTime);
}

void GhostEffect::ReStore() { Restore(); }
