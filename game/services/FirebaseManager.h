#pragma once

#include "engine/core/Component.h"

#include <cstdint>

// The gateway to the analytics service: typed operations the game calls with plain numbers.
class FirebaseManager : public engine::Component {
public:
    // The analytics gateway of the game scene, or none.
    static FirebaseManager* Instance();

    // A stage ended; playcnt counts this play.
    virtual void LogEvent_Play(int stage, int playcnt);
    // A stage cleared, with its clear and play counts.
    virtual void LogEvent_Clear(int stage, int clearcnt, int playcnt);
    // A stage lost, with its fail and play counts.
    virtual void LogEvent_Fail(int stage, int failcnt, int playcnt);
    // Continues used in the stage.
    virtual void LogEvent_Continue(int stage, int usecnt);
    virtual void LogEvent_Score(int stage, std::int64_t score);
    virtual void LogEvent_Star(int stage, int starcnt);
    // Whole seconds the stage was played.
    virtual void LogEvent_PlayTime(int stage, int playtime);
    // Booster uses in the stage: hammer, bomb, lightning.
    virtual void LogEvent_CashItem_H(int stage, int usecnt);
    virtual void LogEvent_CashItem_B(int stage, int usecnt);
    virtual void LogEvent_CashItem_L(int stage, int usecnt);
    // A stage started (the retention of play).
    virtual void Log_Retention_Play();

protected:
    void OnCreate() override;
    void OnRelease() override;

private:
    static inline FirebaseManager* s_Instance = nullptr;
};
