#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class UILabel;
}

// The component at the root of every window. A window is made on its first opening and kept;
// closing only deactivates it, and the one-shot actions chain what follows. Its template names
// the buttons and the handler each one calls, "buttons": {"Frame/Ok": "OnOKClickButton"}, and
// the labels that show a fixed text of the text table, "texts": {"Frame/Ok/Label": 11}.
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
    // Runs the button handler of that name; false when this window has none. Every window
    // knows "Close" and "ExitClick", which only close it.
    virtual bool OnButton(const std::string& method);

    void Load(const engine::TemplateFields& fields) override;

    // The text of an id in the player's language; empty for an id below 0.
    static std::string LocalText(int id);
    // Sets a label's text when the template has the label; the table's written line breaks break lines.
    static void SetText(engine::UILabel* label, const std::string& text);

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnRelease() override;

private:
    // Labels with a fixed text, set in the player's language on every opening.
    std::vector<std::pair<engine::UILabel*, int>> m_texts;
    // A close animation is playing; further closes wait for it.
    bool m_closing = false;
};
