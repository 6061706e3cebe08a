#pragma once

#include "engine/core/Component.h"

class GameResultWindow;

// Forwards the star animation's events to the result window.
class ResultStarAni : public engine::Component {
public:
    GameResultWindow* m_gameresultpop = nullptr;

    // Shows the next star.
    void NextSartAni();
    // Counts the shown star's coins up, without sound.
    void GoldPlusAni();
    // The shown star's effect.
    void starEffect();

    void Load(const engine::TemplateFields& fields) override;
};
