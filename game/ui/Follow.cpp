/*
 * Copies the followed object's position onto its own object each frame, and does nothing while no
 * object is set.
 */
#include "game/ui/Follow.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"

void Follow::Load(const engine::TemplateFields& fields)
{
    if (fields.Has("FollowObj"))
        FollowObj = fields.ObjectAt("FollowObj");
}

void Follow::OnFrame()
{
    if (FollowObj)
        GetTransform().SetPosition(FollowObj->GetTransform().Position());
}
