#pragma once

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Camera;
}

// A running engine on the headless backend for tests: steps frames, advances time and feeds
// pointer and back-key input by screen or world point (each input call runs one frame).
// Resources are read from the build's resource folder; the random stream starts from seed.
class EngineHarness {
public:
    explicit EngineHarness(int screenWidth = 640, int screenHeight = 1136, std::uint32_t seed = 12345);
    ~EngineHarness();

    engine::Engine& Engine() { return *m_engine; }
    engine::HeadlessBackend& Backend() { return m_backend; }
    engine::Scene& Scene() { return m_engine->CurrentScene(); }
    // A new object in the current scene.
    engine::Object& Create(const std::string& name, engine::Object* parent = nullptr);
    // A new object with a camera.
    engine::Camera& AddCamera(const std::string& name, int order, float orthographicSize,
        const engine::Vec3& position = {0, 0, -10});

    // Runs frames.
    void Step(int frames = 1);
    // Runs whole frames until at least this much time has passed.
    void Advance(float seconds);

    // Pointer input by screen pixels.
    void PressScreen(engine::Vec2 screen, engine::PointerButton button = engine::PointerButton::Left);
    void MoveScreen(engine::Vec2 screen);
    void ReleaseScreen(engine::Vec2 screen, engine::PointerButton button = engine::PointerButton::Left);
    // Wheel steps (positive away from the user) and the modifier keys held from now on.
    void Wheel(float steps);
    void HoldModifiers(std::uint32_t held);
    void TapScreen(engine::Vec2 screen);
    // Pointer input by world point seen through a camera (the front-most one by default).
    engine::Vec2 ToScreen(const engine::Vec3& world, const engine::Camera* camera = nullptr) const;
    void Press(const engine::Vec3& world, const engine::Camera* camera = nullptr);
    void Move(const engine::Vec3& world, const engine::Camera* camera = nullptr);
    void Release(const engine::Vec3& world, const engine::Camera* camera = nullptr);
    void Tap(const engine::Vec3& world, const engine::Camera* camera = nullptr);
    // The back key, pause and focus.
    void BackKey();
    void AppPause(bool paused);
    void AppFocus(bool focused);

private:
    // Queues one event and runs the frame that delivers it.
    void Send(const engine::Input::RawEvent& event);

    engine::HeadlessBackend m_backend;
    std::unique_ptr<engine::Engine> m_engine;
};
