#pragma once

#include <functional>

class BaseWindow;

// The ways out of a stage that its windows share.
class StageExits {
public:
    // Ends the match when the stage screen is shown: back to the world map.
    static void EndMatch();
    // Starts the played stage again.
    static void Restart();
    // Sets the window's close action to next, shows a due interstitial and closes.
    static void CloseThen(BaseWindow& window, std::function<void()> next);
};
