#pragma once

// Lets templates name the core components: ObjectPool, BaseRestore,
// EffectRestore and Loading.
void RegisterCoreTemplateTypes();
