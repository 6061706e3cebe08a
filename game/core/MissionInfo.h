#pragma once

#include "game/core/MissionEnums.h"

#include <nlohmann/json.hpp>

// One mission of a stage and the count still to do.
class MissionInfo {
public:
    MissionType type = MissionType::OrderN;
    MissionKind kind = MissionKind::None;
    int count = 0;

    // Takes all three fields of other.
    void Copy(const MissionInfo& other);

    bool operator==(const MissionInfo&) const = default;
};

void to_json(nlohmann::ordered_json& j, const MissionInfo& mission);
void from_json(const nlohmann::json& j, MissionInfo& mission);
