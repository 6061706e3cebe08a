#pragma once

#include "engine/core/Component.h"

// The drop-direction arrow of a cell.
class GravityDisplayer : public engine::Component {
public:
    // No arrow of a cell that does not fall from above has played in this stage.
    static inline bool UseDefaultGravity = true;

    // Stage start: back to the default gravity.
    static void ClearData() { UseDefaultGravity = true; }
    // Plays the cell's arrow.
    virtual void Play();
};
