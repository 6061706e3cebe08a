#pragma once

#include "game/ui/IAniWindow.h"

// A close animation that slides down: the clip's bool "TO_BOTTOM", ended by the event Popup_pop.
class Banner : public IAniWindow {
public:
    // Starts the close clip.
    void CloseAni() override;
    bool OnAnimationEvent(const std::string& method, const std::string& argument) override;
};
