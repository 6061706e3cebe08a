#pragma once

#include "game/core/BoardEnums.h"
#include "game/editor/Comp.h"

// A palette entry that paints a piece of a kind and colour.
class ItemComp : public Comp {
public:
    ItemType m_ItemType = ItemType::Normal;
    ColorType m_ColorType = ColorType::Rnd;

    ItemComp() { m_CompType = CompType::Item; }
    void Load(const engine::TemplateFields& fields) override;
};
