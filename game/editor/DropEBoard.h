#pragma once

#include "game/core/BoardEnums.h"

#include "engine/core/Component.h"

#include <vector>

namespace engine {
class UISprite;
}

// The drop arrows of an editor cell. An arrow points the way pieces move, so the downward
// arrow stands for U (pieces come from above). The arrows show only while a drop entry is
// selected; which are on is kept while they are hidden.
class DropEBoard : public engine::Component {
public:
    engine::UISprite* Drop_U = nullptr;
    engine::UISprite* Drop_D = nullptr;
    engine::UISprite* Drop_L = nullptr;
    engine::UISprite* Drop_R = nullptr;
    engine::UISprite* Drop_Last = nullptr;

    // Turns the arrow of a direction on or off.
    void Set(DROP_DIR dir, bool on);
    // Turns every arrow off.
    void Clear();
    // The directions whose arrows are on, in the fixed order D, U, R, L, List; [U] when none is.
    std::vector<DROP_DIR> Directions() const;
    // Shows or hides all arrows.
    void Show(bool shown);

    void Load(const engine::TemplateFields& fields) override;

private:
    engine::UISprite* ArrowOf(DROP_DIR dir) const;
};
