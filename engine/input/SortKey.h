#pragma once

namespace engine {

// Where an object lies front to back within one camera: a higher sorting order, then a
// higher panel depth, then a higher widget depth, then a smaller z is nearer the viewer.
struct SortKey {
    int sortingOrder = 0;
    int panelDepth = 0;
    int widgetDepth = 0;
    float z = 0;

    // True when this key lies in front of the other.
    bool InFrontOf(const SortKey& o) const
    {
        if (sortingOrder != o.sortingOrder) return sortingOrder > o.sortingOrder;
        if (panelDepth != o.panelDepth) return panelDepth > o.panelDepth;
        if (widgetDepth != o.widgetDepth) return widgetDepth > o.widgetDepth;
        return z < o.z;
    }
};

} // namespace engine
