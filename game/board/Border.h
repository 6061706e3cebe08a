#pragma once

#include "game/board/Point.h"

#include "engine/core/Component.h"

#include <vector>

// The outline drawn around the playable cells of a stage.
class Border : public engine::Component {
public:
    // The playable cells, one point each, from which the outline is built.
    std::vector<Point> m_Points;

    // Builds the outline around the given cells.
    virtual void SetBorderMesh(const std::vector<Point>& data);
};
