#include "engine/render/Renderable.h"

#include "engine/core/Object.h"

namespace engine {

SortKey Renderable::GetSortKey() const
{
    SortKey key;
    key.sortingOrder = sortingOrder_;
    key.z = GetTransform().Position().z;
    return key;
}

} // namespace engine
