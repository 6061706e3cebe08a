#pragma once

// Lets templates name the core components: ObjectPool, BaseRestore,
// EffectRestore, AnimatorRestore and Loading.
void RegisterCoreTemplateTypes();
