#pragma once

#include "game/board/Panel.h"

// The source that grows ice cream.
class IceCreamCreatorPanel : public Panel {
public:
    // Ice-cream sources active on the field.
    static inline int m_Count = 0;
    // Turn of the sprite, degrees per second (clockwise).
    static constexpr float TurnSpeed = -100.0f;

    // Refused: the source is never hit.
    void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
};
