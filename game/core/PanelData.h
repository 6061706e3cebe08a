#pragma once

#include "game/core/BoardEnums.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// One panel of a cell's stack in the stage data.
class PanelData {
public:
    PanelType paneltype = PanelType::Default_Full;
    // Layers left, or a shape or colour for some kinds; -1 for a plain floor.
    int defence = 0;
    // Warp pair number, or a stele's anchor cell; otherwise 0.
    int value = 0;
    // A conveyor's ConveyerBeltInfo as JSON text; otherwise null.
    std::optional<std::string> addData;

    bool operator==(const PanelData&) const = default;
};

void to_json(nlohmann::ordered_json& j, const PanelData& panel);
void from_json(const nlohmann::json& j, PanelData& panel);
