#pragma once

#include "game/core/BoardEnums.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

// One conveyor cell's place on its belt; a stage stores it as JSON text in the
// addData of the cell's ConveyerBelt panel.
class ConveyerBeltInfo {
public:
    ConveyerBeltType Type = ConveyerBeltType::Start;
    ConveyerBeltDir Dir_In = ConveyerBeltDir::Left;
    ConveyerBeltDir Dir_Out = ConveyerBeltDir::Left;
    // Cell index of the belt's Start cell; the same on every cell of one belt.
    int WaropIndex = 0;

    // Reads the record from its addData text; none for text that is not one.
    static std::optional<ConveyerBeltInfo> FromText(std::string_view text);
    // The record as the addData text a stage stores.
    std::string ToText() const;

    bool operator==(const ConveyerBeltInfo&) const = default;
};

void to_json(nlohmann::ordered_json& j, const ConveyerBeltInfo& info);
void from_json(const nlohmann::json& j, ConveyerBeltInfo& info);
