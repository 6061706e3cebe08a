#pragma once

#include "game/core/BoardEnums.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/task/Task.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class SpriteRenderer;
class Transform;
}

class Board;
class Item;

// The drop-direction arrow of a cell. Played at a drop head it slides along the fall, fades,
// and sets off the arrows of the cells it feeds, so a wave runs down every drop path.
class GravityDisplayer : public engine::Component {
public:
    // A curve over the animation's progress 0..1: keys (progress, value), straight between them.
    struct Curve {
        std::vector<std::pair<float, float>> keys;
        // The value at progress t; the end keys hold beyond the ends, none gives 0.
        float Evaluate(float t) const;
    };

    // No arrow of a cell that does not fall from above has played in this stage.
    static inline bool UseDefaultGravity = true;

    // Arrow sprites ("atlas/name") by drop direction: U, D, L, R, List.
    std::vector<std::string> m_dropDirections;
    engine::SpriteRenderer* m_target = nullptr;
    engine::Transform* m_targetTransform = nullptr;
    Curve alphaCurve;
    Curve positionCurve;
    // Added to every arrow position: toward the camera, over the pieces.
    engine::Vec3 offset{0, 0, -10};
    Board* m_Board = nullptr;
    // The running play animation, if any.
    engine::TaskHandle AnimationRoutine;

    // Stage start: back to the default gravity.
    static void ClearData() { UseDefaultGravity = true; }
    // Where the arrow slides to for a drop direction, in the cell's units.
    static engine::Vec3 GetDropPosition(DROP_DIR dir);

    // Plays the cell's arrow, and after it the arrows of the cells it feeds.
    virtual void Play();
    // Stops the play animation and fades the arrow out.
    void Disable();
    // A touch on any piece fades the arrow out.
    void OnClickItem(Item* item);

    // Reads "directions" (sprite names), "target" (path of the arrow's sprite renderer),
    // "alphaCurve" and "positionCurve" ([[progress, value], ...]) and "offset".
    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    // chain: the cells whose arrows led here in this wave; a path that comes back stops.
    void Play(std::vector<const Board*> chain);
    engine::Task Co_Play(float targetAlpha, float duration, engine::Vec3 end, std::vector<const Board*> chain);
    engine::Task Co_Disable();
    Board* Cell();
    engine::Transform* Target();
    void SetAlpha(float alpha);
};
