#pragma once

#include "game/editor/Comp.h"

// A palette entry for a mark that is neither piece, panel nor drop direction (the focus).
class EtcComp : public Comp {
public:
    EtcType m_EtcType = EtcType::Focus;

    EtcComp() { m_CompType = CompType::Etc; }
    void Load(const engine::TemplateFields& fields) override;
};
