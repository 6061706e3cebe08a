#pragma once

#include "tests/support/CallLog.h"

#include "game/ui/RewardBox.h"

// Logs each restart of the reward box.
class RecordingRewardBox : public RewardBox {
public:
    void ReStart() override
    {
        if (log)
            log->Add("reward box:ReStart");
    }

    CallLog* log = nullptr;
};
