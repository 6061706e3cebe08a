#pragma once

#include "game/core/PanelData.h"

#include <nlohmann/json.hpp>

#include <vector>

// The panel stack of one cell, lowest first.
class Pannels {
public:
    std::vector<PanelData> listinfo;

    bool operator==(const Pannels&) const = default;
};

void to_json(nlohmann::ordered_json& j, const Pannels& panels);
void from_json(const nlohmann::json& j, Pannels& panels);
