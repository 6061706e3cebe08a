/*
 * Writes a local position between from and to at each sample; Load reads the shared timing fields
 * before the two end points.
 */
#include "engine/ui/UITweenPosition.h"

#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"

namespace engine {

void UITweenPosition::OnUpdate(float value, bool)
{
    GetTransform().SetLocalPosition(Lerp(from, to, value));
}

void UITweenPosition::Load(const TemplateFields& fields)
{
    UITweener::Load(fields);
    from = fields.GetVec3("from", from);
    to = fields.GetVec3("to", to);
}

}  // namespace engine
