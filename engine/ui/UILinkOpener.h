#pragma once

#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"

#include <string>

namespace engine {

// Opens the link of a label's markup that the player taps ("[url=ADDRESS]...[/url]") through
// Device::OpenURL. Needs a label and a box collider on its object (the label can size it).
class UILinkOpener : public Component, public PointerHandler {
public:
    // The last link opened, or empty.
    const std::string& LastLink() const { return m_last; }

    void OnPointerClick(const PointerEvent& e) override;

private:
    std::string m_last;
};

}  // namespace engine
