#pragma once

#include "engine/core/Component.h"

#include <vector>

// The points a butterfly flies between: start points where it comes and goes, way points
// it passes.
class ButterflyPath : public engine::Component {
public:
    std::vector<engine::Object*> startPoint;
    std::vector<engine::Object*> wayPoint;

    // A random start point, or none when there is no start point.
    engine::Object* StartPointRandomPick() const;
    // A random way point, or none when there is no way point.
    engine::Object* WayPointRandomPick() const;

    void Load(const engine::TemplateFields& fields) override;
};
