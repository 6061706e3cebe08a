#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace engine {
class Object;
class UILabel;
} // namespace engine

// The advertising consent form: personalised advertisements or non-personalised ones only.
class ConsentForm : public engine::Component {
public:
    // Children bound by the template ("title", "body", "agree", "decline" and their labels).
    engine::UILabel* m_title = nullptr;
    engine::UILabel* m_body = nullptr;
    engine::UILabel* m_agreeLabel = nullptr;
    engine::UILabel* m_declineLabel = nullptr;

    // Shows the form; answered runs once with the player's choice.
    void Ask(std::function<void(bool personalised)> answered);
    // The two buttons.
    void Answer(bool personalised);
    // Shown and not answered yet.
    bool IsAsking() const { return static_cast<bool>(m_answered); }

    void Load(const engine::TemplateFields& fields) override;

private:
    std::function<void(bool)> m_answered;
};
