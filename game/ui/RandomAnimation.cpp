/*
 * Gives the object's clip player a random start time between zero and the clip's length on
 * activation; without a player or default clip it does nothing.
 */
#include "game/ui/RandomAnimation.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/ClipPlayer.h"

void RandomAnimation::OnCreate() { _Animation = GetObject().GetComponent<engine::ClipPlayer>(); }

void RandomAnimation::OnActivate()
{
    if (!_Animation || !_Animation->DefaultClip())
        return;
    _Animation->PlayFrom(engine::Random::Range(0.0f, _Animation->DefaultClip()->Length()));
}
