#pragma once

// A piece whose next burst may come from the rainbow's colour clear and then looks different.
class IRainbowBurst {
public:
    virtual ~IRainbowBurst() = default;
    // Whether the next burst is the rainbow's.
    virtual bool isRainbowBurst() const = 0;
    virtual void isRainbowBurst(bool value) = 0;
    // The effect of a burst caused by the rainbow.
    virtual void RainbowBurstEffect() = 0;
};
