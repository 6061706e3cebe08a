#pragma once

#include <string>
#include <vector>

namespace engine {
class Object;
class SpriteRenderer;
}

// The sprite that shows a piece or a panel: the first renderer on its object or below it.
class SpriteChild {
public:
    // The renderer of obj or of the first object under it that has one, inactive ones included.
    static engine::SpriteRenderer* Find(engine::Object& obj);
    // Shows names[index] from the atlas; an index out of range changes nothing.
    static void Show(engine::SpriteRenderer* sprite, const std::string& atlas, const std::vector<std::string>& names, int index);
    // Shows or hides the sprite; one on the owner's own object is switched off alone, so the
    // owner stays active.
    static void SetVisible(engine::SpriteRenderer* sprite, const engine::Object& owner, bool visible);
};
