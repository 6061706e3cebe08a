#pragma once

#include "game/core/BoardEnums.h"
#include "game/editor/Comp.h"

#include <string>

// A palette entry that paints a panel of a kind with a defence (layers, colour or shape).
class PanelComp : public Comp {
public:
    PanelType m_PanelType = PanelType::Default_Full;
    PanelSort m_PanelSort = PanelSort::B_Default;
    int Defence = 0;
    int Value = 0;

    PanelComp() { m_CompType = CompType::Panel; }
    // Also writes the kind's name into a child label "Text" when there is one.
    void Init() override;
    void Load(const engine::TemplateFields& fields) override;
};
