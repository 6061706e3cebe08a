/*
 * Interpolates the Euler angles as plain numbers, so 0 to 720 gives two full turns, not the
 * shortest way round.
 */
#include "engine/ui/UITweenRotation.h"

#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"

namespace engine {

void UITweenRotation::OnUpdate(float value, bool)
{
    GetTransform().SetLocalEuler(Lerp(from, to, value));
}

void UITweenRotation::Load(const TemplateFields& fields)
{
    UITweener::Load(fields);
    from = fields.GetVec3("from", from);
    to = fields.GetVec3("to", to);
}

}  // namespace engine
