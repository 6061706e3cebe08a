/*
 * Sets the local scale at each sample of the tween; an end point absent from the template keeps
 * its current value.
 */
#include "engine/ui/UITweenScale.h"

#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"

namespace engine {

void UITweenScale::OnUpdate(float value, bool)
{
    GetTransform().SetLocalScale(Lerp(from, to, value));
}

void UITweenScale::Load(const TemplateFields& fields)
{
    UITweener::Load(fields);
    from = fields.GetVec3("from", from);
    to = fields.GetVec3("to", to);
}

}  // namespace engine
