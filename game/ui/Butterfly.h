#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {
class UISprite;
}
class ButterflyPath;

// A butterfly that comes in from a start point, wanders over a few way points and leaves
// again, resting a few seconds out of sight between flights and facing where it flies.
class Butterfly : public engine::Component {
public:
    static constexpr float kFlightTime = 20.0f;

    ButterflyPath* butterflyPath = nullptr;
    engine::UISprite* nabi = nullptr;
    engine::Object* target = nullptr;
    float startTime = 0;
    engine::TweenHandle sequence{};
    std::vector<engine::Vec3> path;
    bool isMove = false;
    engine::Vec3 r{};
    engine::Vec3 left{0, 180, 0};
    engine::Vec3 right{0, 0, 0};
    std::vector<engine::Color> colors;

    // Builds a path (outward from a start point, or back to one) and flies it.
    void Play(bool isStart);

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

private:
    void Tint();
    void AddWayPoints();
    void ShowSprite(bool on);
    engine::Task WaitAndPlay(bool isStart);
    engine::TaskHandle m_wait{};
};
