#pragma once

#include "engine/input/SortKey.h"

namespace engine {

// Implemented by a component that knows where its object is drawn (panels, widgets,
// sprites); colliders on the same object use it for touch order.
class SortKeySource {
public:
    virtual ~SortKeySource() = default;
    // The key of the object this component is on.
    virtual SortKey GetSortKey() const = 0;
};

} // namespace engine
