#pragma once

#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"

#include <functional>
#include <string>

namespace engine {

// Opens the link of a label's markup that the player taps ("[url=ADDRESS]...[/url]") through
// Device::OpenURL, or hands it to a handler. Needs a label and a box collider on its object
// (the label can size it).
class UILinkOpener : public Component, public PointerHandler {
public:
    using LinkHandler = std::function<void(const std::string& link)>;
    // Sends tapped links here instead of opening them; an empty handler opens them again.
    void SetLinkHandler(LinkHandler handler) { m_handler = std::move(handler); }

    // The last link opened, or empty.
    const std::string& LastLink() const { return m_last; }

    void OnPointerClick(const PointerEvent& e) override;

private:
    std::string m_last;
    LinkHandler m_handler;
};

}  // namespace engine
