/*
 * Registers the core components with the template system under their class names. It has to run
 * before a template that uses one of them is loaded, and the strings must match those in the
 * templates.
 */
#include "game/core/CoreTemplateTypes.h"

#include "game/core/AnimatorRestore.h"
#include "game/core/BaseRestore.h"
#include "game/core/EffectRestore.h"
#include "game/core/Loading.h"
#include "game/core/ObjectPool.h"

#include "engine/io/Template.h"

void RegisterCoreTemplateTypes()
{
    engine::Template::Register<ObjectPool>("ObjectPool");
    engine::Template::Register<BaseRestore>("BaseRestore");
    engine::Template::Register<EffectRestore>("EffectRestore");
    engine::Template::Register<AnimatorRestore>("AnimatorRestore");
    engine::Template::Register<Loading>("Loading");
}
