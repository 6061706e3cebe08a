#pragma once

#include "engine/core/Component.h"

namespace engine {
class UIWidget;
}

// The blocker's dimming above and below the board: on activation the two sprites are fitted
// so that they end exactly at the first and last used row of the field.
class UIBlock : public engine::Component {
public:
    engine::UIWidget* Top_spr = nullptr;
    engine::UIWidget* Bottom_spr = nullptr;

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnActivate() override;
};
