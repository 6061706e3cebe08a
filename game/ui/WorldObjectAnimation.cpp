/*
 * Reads the two loop flags from the template; while IsCantLoop holds, SetLoop changes nothing, not
 * even for false.
 */
#include "game/ui/WorldObjectAnimation.h"

#include "engine/io/TemplateFields.h"

void WorldObjectAnimation::SetLoop(bool isLoop)
{
    if (!IsCantLoop)
        IsLoop = isLoop;
}

void WorldObjectAnimation::Load(const engine::TemplateFields& fields)
{
    IsCantLoop = fields.Bool("IsCantLoop", IsCantLoop);
    IsLoop = fields.Bool("IsLoop", IsLoop);
}
