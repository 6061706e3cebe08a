#pragma once

#include "game/core/BaseRestore.h"

namespace engine {
class SpriteRenderer;
class TemplateFields;
}

// A copy of a piece's sprite that flashes between black and white over it for a while.
class SignEffect : public BaseRestore {
public:
    // Its own sprite renderer.
    engine::SpriteRenderer* m_Sr = nullptr;
    // How long it flashes.
    float m_Time = 0;
    // Start the flash on the next activation.
    bool m_isStartPlay = false;

    void Load(const engine::TemplateFields& fields) override;

    // Flashes a copy of the sprite over it for the time, following its object.
    void Play(engine::SpriteRenderer* spr, float time);

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Task Co_Flash();

    bool m_Flashing = false;
};
