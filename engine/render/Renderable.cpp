#include "engine/render/Renderable.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"

namespace engine {

SortKey Renderable::GetSortKey() const
{
    SortKey key;
    key.sortingOrder = sortingOrder_;
    key.z = GetTransform().Position().z;
    return key;
}

void Renderable::Load(const TemplateFields& fields)
{
    sortingOrder_ = fields.Int("sortingOrder", sortingOrder_);
}

} // namespace engine
