#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class UILabel;
}

// Makes a label's links tappable: a tapped link opens in the browser, or goes to a receiver
// on another object.
class LableUrlClick : public engine::Component {
public:
    enum class EType { Url = 0, SendMessage = 1 };

    EType m_Type = EType::Url;
    engine::UILabel* m_Target = nullptr;
    engine::Object* m_SendMessageTarget = nullptr;

    // Handles a tapped link as the type says.
    void OnClick(const std::string& link);

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
};
