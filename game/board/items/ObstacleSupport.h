#pragma once

#include "game/core/MissionEnums.h"

#include "engine/core/Math.h"

#include <cstdint>
#include <functional>

class Item;

// What the obstacle pieces share: the one-frame burst task, the once-per-life
// credit, the default burst effect and sounds.
class ObstacleSupport {
public:
    // Runs work now on a task of the piece that then waits one frame; on a piece that cannot
    // run tasks (inactive) work runs at once, so a completion inside it is never lost.
    static void WorkThenFrame(Item& item, std::function<void()> work);
    // Credits the piece's mission unless it already did in this life.
    static void Credit(Item& item, MissionType type, MissionKind kind);
    // Where the piece's effects play: its cell, else where the piece stands.
    static engine::Vec3 CellPos(const Item& item);
    // The factory's default burst in the piece's colour with the given parts.
    static void DefaultBurst(const Item& item, std::uint8_t parts);
    // Plays a sound effect by clip name.
    static void Play(const char* clip);
};
