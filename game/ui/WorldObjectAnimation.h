#pragma once

#include "engine/core/Component.h"

// A decoration of the world screens that plays on its own, once or in a loop.
class WorldObjectAnimation : public engine::Component {
public:
    bool m_IsPlay = false;
    bool IsCantLoop = false;
    bool IsLoop = false;

    // Whether the animation runs now.
    virtual bool IsPlay() const = 0;
    // Starts the animation.
    virtual void Actor() = 0;

    // Loops from now on, unless this decoration may not loop.
    void SetLoop(bool isLoop);
    // Whether the component is switched on.
    bool Active() const { return IsEnabled(); }
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

    void Load(const engine::TemplateFields& fields) override;
};
