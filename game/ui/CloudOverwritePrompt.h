#pragma once

#include <functional>

// Asks the player, in the two-button window, whether this device's progress replaces a newer
// copy in the cloud. Any way out other than OK keeps the cloud's copy; this device's progress
// stays as it is either way.
class CloudOverwritePrompt {
public:
    // Opens the prompt; answer runs once, true to overwrite. Without a window, false at once.
    static void Ask(std::function<void(bool overwrite)> answer);
    // Makes the games service ask through this prompt.
    static void Install();

    static constexpr int kTitleText = 2200;
    static constexpr int kBodyText = 2201;
};
