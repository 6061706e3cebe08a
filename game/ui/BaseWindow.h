#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
}

// The component at the root of every window. A window is made on its first opening and kept;
// closing only deactivates it, and the one-shot actions chain what follows. Its template names
// the buttons and the handler each one calls: "buttons": {"Frame/Ok": "OnOKClickButton"}.
class BaseWindow : public engine::Component {
public:
    // The depth the window manager gave the window.
    int Depth = 0;
    // Runs once on the window's next activation.
    std::function<void()> OpenCall;
    // Runs once on the window's next deactivation.
    std::function<void()> CloseCall;

    // Set-up run by the window manager on every opening.
    virtual void OnInit() {}
    // Closes this window after its close animation, when it has one.
    void Close();
    // Leaves the window for what follows: next runs once the window is gone, after an
    // interstitial advertisement when one is due.
    void CloseThen(std::function<void()> next);
    // Runs the button handler of that name; false when this window has none. Every window
    // knows "Close" and "ExitClick", which only close it.
    virtual bool OnButton(const std::string& method);

    void Load(const engine::TemplateFields& fields) override;

    // The text of an id in the player's language; empty for an id below 0.
    static std::string LocalText(int id);
    // Sets a label's text when the template has the label.
    static void SetText(engine::UILabel* label, const std::string& text);

protected:
    // Runs the handler of that name from a window's table of its buttons; false when none matches.
    template <class W>
    static bool CallButton(
        W& window, const std::string& method, std::initializer_list<std::pair<std::string_view, void (W::*)()>> table)
    {
        for (const auto& [name, handler] : table) {
            if (name == method) {
                (window.*handler)();
                return true;
            }
        }
        return false;
    }

    void OnActivate() override;
    void OnDeactivate() override;
    void OnRelease() override;

private:
    // A close animation is playing; further closes wait for it.
    bool m_closing = false;
};
