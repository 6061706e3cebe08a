#pragma once

#include "tests/game/board/BoardTestField.h"
#include "tests/support/FrameCapture.h"

#include "game/board/Panel.h"
#include "game/match/MissionManager.h"

#include <string>
#include <utility>
#include <vector>

// The mission manager as the panels see it: every credit is remembered.
class PanelMissionLog : public MissionManager {
public:
    std::vector<std::pair<MissionType, MissionKind>> credits;
    void MissionApply(engine::Object*, MissionType type, MissionKind kind) override { credits.emplace_back(type, kind); }
    // Credits of that kind so far.
    int Count(MissionType type, MissionKind kind) const;
};

// A built field whose atlas has every panel picture, with recorded credits.
class PanelTestField {
public:
    PanelTestField();

    // What one hit did, as the board would see it.
    struct Hit {
        int reports = 0;
        bool hit = false;
        bool removed = false;
    };
    // Hits that panel of the cell and finishes as the board does: a reported hit credits the
    // mission and, with no layers left, takes the panel off the cell.
    Hit HitPanel(Board* cell, Panel* panel, Board* arroundRoot = nullptr);
    // Adds a panel on top of a cell's stack and returns it.
    Panel* Add(int cell, PanelType type, int def, int val = 0);
    // The picture a panel shows, by name ("" for none).
    static std::string Shown(const Panel* panel);

    BoardTestField f;
    FrameCapture capture{f.harness};
    PanelMissionLog* missions = nullptr;
};
