#pragma once

#include "game/editor/EditorEnums.h"

#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"

namespace engine {
class UISprite;
}

// A palette entry: a button whose picture is what it paints. A click on it goes to its group.
class Comp : public engine::Component, public engine::PointerHandler {
public:
    CompType m_CompType = CompType::Item;
    // The button's picture; cells copy it.
    engine::UISprite* m_Image = nullptr;

    // Takes the picture of its own object when none is set.
    virtual void Init();

    void OnPointerClick(const engine::PointerEvent& e) override;
    void Load(const engine::TemplateFields& fields) override;

protected:
    // An entry that goes leaves the registry, whatever left the scene.
    void OnRelease() override;
};
