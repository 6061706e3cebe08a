#pragma once

#include "engine/core/Component.h"

// Gives the label on its object the text table's text of an id whenever it is shown, so a
// template's fixed words follow the language.
class TextIdLabel : public engine::Component {
public:
    int m_TextId = 0;

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnActivate() override;
};
