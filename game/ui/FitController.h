#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {
class UIRoot;
}

// Switches the interface root to fit the height on screens of the listed shapes (width,
// height pairs) and the width on every other.
class FitController : public engine::Component {
public:
    std::vector<engine::Vec2> m_ListPPI_Ratio;
    engine::UIRoot* uiroot = nullptr;

    // Sets the root's fit for a screen of this size.
    void Fit(int screenWidth, int screenHeight);

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
};
