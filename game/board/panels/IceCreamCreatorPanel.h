#pragma once

#include "game/board/Panel.h"

// The source that grows ice cream.
class IceCreamCreatorPanel : public Panel {
public:
    // Ice-cream sources active on the field.
    static inline int m_Count = 0;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};
