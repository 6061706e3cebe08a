#pragma once

#include "game/ui/BackBaseWindow.h"

class Stage;

// The goals of a stage, shown at its start.
class MissionWindow : public BackBaseWindow {
public:
    // Shows the stage's goals; called right after the window opened.
    virtual void MissioninfoSetting(const Stage& stage);
};
