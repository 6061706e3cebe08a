#pragma once

#include "engine/core/Math.h"
#include "engine/io/EnumNames.h"

// The screen a display part lives on; tutorials open only stage-screen parts.
ENGINE_NAMED_ENUM(UIType, int, WorldMap = 0, CarPort = 1, ThreeMatch = 2, Popup = 3)

// One display part a tutorial page opens in its dimming.
struct TargetInfo {
    // The part must be tapped.
    bool touch = false;
    // The arrow points at it.
    bool arrow = false;
    UIType type = UIType::ThreeMatch;
    // Which entry of the display's tutorial targets.
    int index = 0;
    // Width and height of the opening.
    engine::Vec2 bound{};
};
