#pragma once

#include "game/core/BaseRestore.h"

// Returns its effect to the pool a fixed time after each activation.
class EffectRestore : public BaseRestore {
public:
    // Seconds from activation to return; a template setting.
    float RestoreTime = 1.0f;

    // Takes RestoreTime from the template.
    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnActivate() override;
};
