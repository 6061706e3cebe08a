/*
 * Builds draw-order keys from a stored sorting order and the object's z.
 */
#include "engine/render/Renderable.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"

namespace engine {

SortKey Renderable::GetSortKey() const
{
    SortKey key;
    key.sortingOrder = m_sortingOrder;
    // Read afresh on each call, so moving the object in z changes its key.
    key.z = GetTransform().Position().z;
    return key;
}

void Renderable::Load(const TemplateFields& fields)
{
    m_sortingOrder = fields.Int("sortingOrder", m_sortingOrder);
}

} // namespace engine
