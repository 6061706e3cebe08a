#pragma once

#include "game/core/MissionEnums.h"

#include "engine/core/Math.h"

#include <functional>
#include <string>

class EffectManager;
class ParticleManager;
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

    // The factory effect that a layer coming off shows, given where and how many layers are left.
    using LayerEffect = ParticleManager* (EffectManager::*)(const engine::Vec3&, int);
    // The hit of a layered panel: refused (Complete(false)) when refused or no layer is left;
    // otherwise one layer goes, the picture and the effect follow, then (when given) the
    // kind's own reaction, the sound, and Complete(true).
    static void TakeLayer(Panel& panel, bool refused, const std::function<void(bool, Panel*)>& Complete,
        LayerEffect effect, const std::string& sound, const std::function<void()>& then = {});
};
