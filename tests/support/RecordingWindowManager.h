#pragma once

#include "game/ui/WindowManager.h"

#include <set>

class CallLog;

// Windows without templates: every opening is logged and answered by a small recording window.
class RecordingWindowManager : public WindowManager {
public:
    CallLog* log = nullptr;
    // Ids that fail to open, as when their template is missing.
    std::set<WindowIds> refused;

    BaseWindow* Open(WindowIds id) override;
    void CloseAll() override;
};
