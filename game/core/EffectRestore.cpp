/*
 * Takes the delay from the template and hands it to SetRestoreTime on every activation.
 */
#include "game/core/EffectRestore.h"

#include "engine/io/TemplateFields.h"

void EffectRestore::Load(const engine::TemplateFields& fields)
{
    RestoreTime = fields.Float("RestoreTime", RestoreTime);
}

void EffectRestore::OnActivate()
{
    SetRestoreTime(RestoreTime);
}
