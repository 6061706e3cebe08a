#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class UITextList;
}

// Fills a scrolling text list with the text its label was laid out with, shown from the top.
class AddUITextList : public engine::Component {
public:
    engine::UITextList* m_UITextList = nullptr;
    std::string m_Text;

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnBegin() override;
};
