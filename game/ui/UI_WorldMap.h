#pragma once

#include "game/ui/UI_Base.h"

// The world map's screen root: its entry checks (at most one offer), the map's refresh and
// the flag that a cleared stage was left with its next-level button.
class UI_WorldMap : public UI_Base {
public:
    UI_WorldMap() { m_GameState = GAMESTATE::WorldMap; }

    // The world map of the scene, or none.
    static UI_WorldMap* Instance();

    // The player left a cleared stage with its next-level button; cleared when the marker arrives.
    bool isNextLevel = false;

    // The entry checks, then the refresh.
    void StartUI() override;
    void EndUI() override {}
    // Refreshes the map: the top bar, the title music and the top bar's start.
    void MyDataSetting();

protected:
    void OnCreate() override;
    void OnRelease() override;

private:
    static inline UI_WorldMap* s_Instance = nullptr;
};
