#pragma once

#include "engine/core/Component.h"
#include "engine/input/SortKeySource.h"

namespace engine {

class DrawList;

// A component that puts something on screen. The renderer asks every active one, per camera
// that sees its object's layer, to add its geometry to the frame's list.
class Renderable : public Component, public SortKeySource {
public:
    // Adds this frame's geometry through the list's current camera.
    virtual void Collect(DrawList& list) = 0;

    // Where it falls in the shared order within its camera; colliders on the object use it too.
    SortKey GetSortKey() const override;

    // Reads "sortingOrder".
    void Load(const TemplateFields& fields) override;

    // Sorting order among things of one camera (larger draws later, in front).
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

private:
    int m_sortingOrder = 0;
};

} // namespace engine
