#pragma once

#include "game/core/BoardEnums.h"
#include "game/editor/Comp.h"

// A palette entry that turns on one drop direction of a cell.
class DropComp : public Comp {
public:
    DROP_DIR m_DropDir = DROP_DIR::U;

    DropComp() { m_CompType = CompType::Drop; }
    void Load(const engine::TemplateFields& fields) override;
};
