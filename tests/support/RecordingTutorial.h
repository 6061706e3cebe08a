#pragma once

#include "game/ui/TutorialManager.h"

class CallLog;

// Logs the tutorial calls; a stage has a tutorial when hasTutorial is set.
class RecordingTutorial : public TutorialManager {
public:
    CallLog* log = nullptr;
    bool hasTutorial = false;

    bool Tutorial_Start(int stage, int start_page, int end_page) override;
    void SwitchingApply(Item* A, Item* B) override;
    void Tutorial_End() override;
};
