#pragma once

// Lets templates name the board effect components: EffectManager, ParticleManager,
// ItemEffect, GhostEffect, RainbowConvertEffect, SignEffect and TwinLineEffect.
void RegisterEffectTemplateTypes();
