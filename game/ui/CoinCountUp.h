#pragma once

namespace engine {
class UILabel;
}

// A coin label counting up to the wallet's total once per frame after coins arrived.
class CoinCountUp {
public:
    // The coins before, the amount still to count and the step per frame.
    int m_nowCoin = 0;
    int m_addCoin = 0;
    int m_moveGab = 0;

    // The step for an amount: larger amounts count in larger steps.
    static int StepFor(int amount);
    // Starts counting the amount up from the coins before.
    void Start(int nowCoin, int addCoin);
    // One frame: shows the next step as a plain number; when none is left shows the wallet's
    // coins with separators and ends. False once it has ended.
    bool Step(engine::UILabel* label);
    // Whether a count-up is under way.
    bool Running() const { return m_running; }

private:
    bool m_running = false;
};
