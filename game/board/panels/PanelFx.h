#pragma once

#include "game/core/MissionEnums.h"

#include "engine/core/Math.h"

#include <string>

class EffectManager;
class Panel;

// What the panel kinds share when a hit lands: the effect factory, sounds and credit.
class PanelFx {
public:
    // The scene's effect factory, or none (headless checks run without one).
    static EffectManager* Effects();
    // Plays a board sound by clip name.
    static void Sound(const std::string& clip);
    // Credits one unit of a mission with the panel as the icon's start.
    static void Credit(Panel& panel, MissionType type, MissionKind kind);
    // The world position of the panel's cell (its own when it has none).
    static engine::Vec3 CellPos(const Panel& panel);
};
