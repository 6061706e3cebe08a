#pragma once

class MatchManager;
class MissionManager;

// One phase of a move. The controller makes a step current with SetStep, which runs its
// Step_Play at once; while it stays current its Step_Process runs once per frame.
class BaseStep {
public:
    BaseStep();
    BaseStep(const BaseStep&) = delete;
    BaseStep& operator=(const BaseStep&) = delete;
    virtual ~BaseStep() = default;

    // A player move is being resolved: set by an accepted swap, cleared by the mission step.
    static inline bool isItemStep = false;

    // Stage start: resets the step's own counters.
    virtual void Step_Init() {}
    // The step has become current.
    virtual void Step_Play() {}
    // Once per frame while the step is current.
    virtual void Step_Process() {}

    // The gate of the once-per-move steps: without a pending player move it goes straight to
    // the mission step and answers true.
    bool SpecialItmeStep_Before();
    // Hands on to the mission step.
    void SpecialItemStep_After();

protected:
    MatchManager* MatchMgr = nullptr;
    MissionManager* MissionMgr = nullptr;
};
