#pragma once

#include "engine/core/Component.h"

// Its object's way back to the pool, now or after a delay.
class BaseRestore : public engine::Component {
public:
    // Replaces any pending return with one after this many seconds. The return
    // belongs to the current hand-out: once the object went back and was handed
    // out again, it does nothing.
    void SetRestoreTime(float seconds);
    // Gives the object back to the pool now.
    void Restore();

private:
    engine::InvokeHandle m_Pending;
};
