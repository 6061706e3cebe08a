#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace engine {
class Object;
}

// A pooled caption of the in-game display: one text per caption (0 to 5 the combo captions,
// 6 the shuffle caption), shown for a moment and given back to the pool.
class Text_Ani : public engine::Component {
public:
    // One text object per caption (scene setting).
    std::vector<engine::Object*> text_ArchedText;

    // Shows caption index (none outside the list) and returns to the pool 1.03 s later.
    void SetTextAni(int index);
    // Back to the pool now.
    void Restore();

    void Load(const engine::TemplateFields& fields) override;
};
