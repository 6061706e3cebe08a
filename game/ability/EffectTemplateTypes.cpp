/*
 * Ties seven effect component classes to the text keys that templates use for them. The function
 * has to run before a template naming one of them is read, and a changed key has to change in
 * those templates too.
 */
#include "game/ability/EffectTemplateTypes.h"

#include "game/ability/EffectManager.h"
#include "game/ability/GhostEffect.h"
#include "game/ability/ItemEffect.h"
#include "game/ability/ParticleManager.h"
#include "game/ability/RainbowConvertEffect.h"
#include "game/ability/SignEffect.h"
#include "game/ability/TwinLineEffect.h"

#include "engine/io/Template.h"

void RegisterEffectTemplateTypes()
{
    engine::Template::Register<EffectManager>("EffectManager");
    engine::Template::Register<ParticleManager>("ParticleManager");
    engine::Template::Register<ItemEffect>("ItemEffect");
    engine::Template::Register<GhostEffect>("GhostEffect");
    engine::Template::Register<RainbowConvertEffect>("RainbowConvertEffect");
    engine::Template::Register<SignEffect>("SignEffect");
    engine::Template::Register<TwinLineEffect>("TwinLineEffect");
}
