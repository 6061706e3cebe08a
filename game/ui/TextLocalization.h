#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class UILabel;
}

// Puts a fixed text of the text table on the label of its object, in the current language,
// whenever the label is shown and whenever the language changes.
class TextLocalization : public engine::Component {
public:
    // Raised after a language change; every active localised label follows it.
    static inline engine::Event<> ChangeCall;

    // The label; found on the same object on first use when not set.
    engine::UILabel* Text = nullptr;
    // Id of the text in the text table.
    int TextIndex = 0;

    // Sets the text again (and the font, when the object has a font manager).
    void Change();

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnRelease() override;

private:
    void ShowText();
    engine::EventHandlerId m_subscription = 0;
};
