/*
 * Drives an engine over a headless backend for tests. Input by world point is turned into screen
 * pixels, queued on the backend as a raw event and delivered by running one frame, so its effects
 * can be checked as soon as the call returns.
 */
#include "tests/support/EngineHarness.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"

#include <cmath>

using namespace engine;

EngineHarness::EngineHarness(int screenWidth, int screenHeight, std::uint32_t seed)
    : m_engine(std::make_unique<engine::Engine>())
{
    // The engine keeps using m_backend, which is declared before m_engine and is therefore
    // destroyed after it.
    m_engine->SetBackend(&m_backend);
    m_engine->SetScreenSize(screenWidth, screenHeight);
    Random::Seed(seed);
#ifdef THREEMATCH_RES_DIR
    // Templates, tables and sprites come from the build's resource folder, as in the game.
    Resources::SetRoot(THREEMATCH_RES_DIR);
#endif
}

EngineHarness::~EngineHarness() = default;

Object& EngineHarness::Create(const std::string& name, Object* parent)
{
    return Scene().CreateObject(name, parent);
}

Camera& EngineHarness::AddCamera(const std::string& name, int order, float orthographicSize, const Vec3& position)
{
    Object& o = Create(name);
    o.GetTransform().SetPosition(position);
    Camera& cam = o.AddComponent<Camera>();
    cam.SetOrder(order);
    cam.SetOrthographicSize(orthographicSize);
    return cam;
}

void EngineHarness::Step(int frames)
{
    for (int i = 0; i < frames; ++i) m_engine->RunFrame();
}

void EngineHarness::Advance(float seconds)
{
    // The small tolerance keeps float rounding from adding a frame: a quotient of 3.00005 gives 3
    // frames, while 3.2 gives 4. A negative time runs none.
    int frames = static_cast<int>(std::ceil(seconds / Time::kFixedStep - 1e-4));
    Step(frames < 0 ? 0 : frames);
}

void EngineHarness::Send(const Input::RawEvent& event)
{
    m_backend.Queue(event);
    Step();
}

void EngineHarness::PressScreen(Vec2 screen, PointerButton button)
{
    Send({Input::EventType::PointerDown, screen, false, button});
}
void EngineHarness::MoveScreen(Vec2 screen) { Send({Input::EventType::PointerMove, screen, false}); }
void EngineHarness::ReleaseScreen(Vec2 screen, PointerButton button)
{
    Send({Input::EventType::PointerUp, screen, false, button});
}
void EngineHarness::Wheel(float steps) { Send({Input::EventType::Wheel, {}, false, PointerButton::Left, steps}); }
void EngineHarness::HoldModifiers(std::uint32_t held)
{
    Send({Input::EventType::Modifiers, {}, false, PointerButton::Left, 0, held});
}

// Takes two frames, the press in the first and the release in the second.
void EngineHarness::TapScreen(Vec2 screen)
{
    PressScreen(screen);
    ReleaseScreen(screen);
}

Vec2 EngineHarness::ToScreen(const Vec3& world, const Camera* camera) const
{
    // Without a given camera the last in the engine's list is used; with no camera at all, world x
    // and y serve as pixels.
    if (!camera) {
        auto cams = m_engine->Cameras();
        if (cams.empty()) return world.XY();
        camera = cams.back();
    }
    return camera->WorldToScreen(world);
}

void EngineHarness::Press(const Vec3& world, const Camera* camera) { PressScreen(ToScreen(world, camera)); }
void EngineHarness::Move(const Vec3& world, const Camera* camera) { MoveScreen(ToScreen(world, camera)); }
void EngineHarness::Release(const Vec3& world, const Camera* camera) { ReleaseScreen(ToScreen(world, camera)); }
// The point is converted once, so press and release hit the same pixel even if the camera moves in
// between.
void EngineHarness::Tap(const Vec3& world, const Camera* camera) { TapScreen(ToScreen(world, camera)); }

void EngineHarness::BackKey() { Send({Input::EventType::BackKey, {}, false}); }
void EngineHarness::AppPause(bool paused) { Send({Input::EventType::AppPause, {}, paused}); }
void EngineHarness::AppFocus(bool focused) { Send({Input::EventType::AppFocus, {}, focused}); }
