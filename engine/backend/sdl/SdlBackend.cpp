/*
 * Connects the engine to SDL: Create opens a window and renderer, or only an offscreen renderer,
 * and Run then drives the engine frame by frame. PumpEvents turns SDL events into Input calls,
 * while Draw renders the current Engine and presents it when there is a window. Focus and
 * minimising are tracked separately and combined into one pause state that also holds the sound. A
 * null m_window marks offscreen use, and m_sdlVideo records whether SDL's video was started here
 * and has to be shut down.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include "engine/audio/AudioBackend.h"
#include "engine/backend/sdl/QuietStderr.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace engine {

namespace {

constexpr float kInterfaceHeight = 1136.0f;

void NoDisplay(const std::string& why)
{
    Log::EngineError("No display could be opened (" + why +
                     "); on a machine without a screen run it as: xvfb-run -a ./build/threematch");
}

} // namespace

void SdlBackend::FitPortrait(int desktopWidth, int desktopHeight, int& width, int& height)
{
    // Leave room for the desktop's panels and the window frame.
    height = static_cast<int>(desktopHeight * 0.9f);
    // The window is 9:16. A 1920x1080 desktop gives height 972 and width 546.
    width = height * 9 / 16;
    // On a narrow desktop the width decides instead: 540x1060 first gives 536x954, but 536 exceeds
    // 486, so the result is 486x864.
    if (width > desktopWidth * 0.9f) {
        width = static_cast<int>(desktopWidth * 0.9f);
        height = width * 16 / 9;
    }
    // The smallest size keeps the same 9:16 shape and avoids an empty window on odd desktop sizes.
    width = std::max(width, 90);
    height = std::max(height, 160);
}

std::unique_ptr<SdlBackend> SdlBackend::Create(const Options& options)
{
    // Offscreen use never starts SDL's video, so it needs no display. Each size that is not
    // positive gets its own default.
    if (options.offscreen) {
        int w = options.width > 0 ? options.width : 720;
        int h = options.height > 0 ? options.height : 1280;
        auto renderer = Renderer::CreateOffscreen(w, h);
        if (!renderer)
            return nullptr;
        return std::make_unique<SdlBackend>(nullptr, std::move(renderer));
    }

    int failed = 0;
    {
        QuietStderr quiet; // display probing prints its own noise
        failed = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (failed != 0) {
        NoDisplay(SDL_GetError());
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing; only take those when asked.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")) &&
        !(asked && !std::strcmp(asked, driver))) {
        NoDisplay(std::string("only the '") + driver + "' video driver is available");
        // From here on, each failure has to undo what was started, since no backend exists yet
        // whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    int w = options.width, h = options.height;
    // Unless both sizes are given, both are computed, so a lone width or height is ignored.
    if (w <= 0 || h <= 0) {
        SDL_Rect usable{0, 0, 540, 1060};
        // The bounds are assigned again because the failed call may have changed them.
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
            usable = {0, 0, 540, 1060};
        FitPortrait(usable.w, usable.h, w, h);
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        NoDisplay(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    auto renderer = Renderer::CreateForWindow(window, options.software);
    if (!renderer) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    auto backend = std::make_unique<SdlBackend>(window, std::move(renderer));
    // Set only on this path, so an offscreen backend neither polls events nor shuts down video it
    // did not start.
    backend->m_sdlVideo = true;
    return backend;
}

SdlBackend::SdlBackend(SDL_Window* window, std::unique_ptr<Renderer> renderer)
    : m_window(window), m_renderer(std::move(renderer)), m_startCounter(SDL_GetPerformanceCounter())
{
}

SdlBackend::~SdlBackend()
{
    // The renderer draws into the window and must go first; as a member it would otherwise be
    // destroyed after the window.
    m_renderer.reset();
    if (m_window)
        SDL_DestroyWindow(m_window);
    if (m_sdlVideo)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Seconds since this backend was built. The counters are subtracted as integers, which keeps the
// precision a large counter could lose as a double.
double SdlBackend::RealTime()
{
    return static_cast<double>(SDL_GetPerformanceCounter() - m_startCounter) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Depends on the frame's height alone: 1136 pixels give 1, and 2272 give 2.
float SdlBackend::ContentScale() const
{
    return static_cast<float>(m_renderer->Height()) / kInterfaceHeight;
}

void SdlBackend::SetPaused(bool paused, Input& input)
{
    // Losing focus and being minimised often come together; only a real change is passed on, so
    // the game sees one pause and one resume.
    if (paused == m_paused)
        return;
    m_paused = paused;
    // Like a phone app in the background, sound holds while the game is away.
    AudioBackend::Current().SetPaused(paused);
    input.PushAppPause(paused);
}

namespace {

std::optional<PointerButton> ButtonOf(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return PointerButton::Left;
    case SDL_BUTTON_RIGHT: return PointerButton::Right;
    case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
    default: return std::nullopt;
    }
}

// Left and right keys have separate bits, so releasing one Shift leaves the other held. Zero means
// the key is no modifier, which lets Translate go on to the back key.
std::uint32_t ModifierOf(SDL_Keycode key)
{
    switch (key) {
    case SDLK_LCTRL: return Input::LeftControl;
    case SDLK_RCTRL: return Input::RightControl;
    case SDLK_LSHIFT: return Input::LeftShift;
    case SDLK_RSHIFT: return Input::RightShift;
    case SDLK_LALT: return Input::LeftAlt;
    case SDLK_RALT: return Input::RightAlt;
    default: return 0;
    }
}

} // namespace

void SdlBackend::Translate(const SDL_Event& event, Input& input)
{
    // Mouse positions come in window points; the frame may have more pixels (high DPI).
    auto toFrame = [this](int x, int y) {
        // With a 540x960 window and a 1080x1920 frame both factors are 2, so point (100, 50)
        // becomes (200, 100). Without a window, or with an empty one, positions stay unscaled.
        float sx = 1, sy = 1;
        if (m_window) {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(m_window, &ww, &wh);
            if (ww > 0 && wh > 0) {
                sx = static_cast<float>(m_renderer->Width()) / ww;
                sy = static_cast<float>(m_renderer->Height()) / wh;
            }
        }
        return Vec2{x * sx, y * sy};
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // One button is followed at a time: while it is held, presses of others are ignored, so
        // pointer down and up reach the input in pairs. Zero in m_heldButton means none is held.
        if (std::optional<PointerButton> button = ButtonOf(event.button.button); button && !m_heldButton) {
            m_heldButton = event.button.button;
            input.PushPointerDown(toFrame(event.button.x, event.button.y), *button);
        }
        break;
    case SDL_MOUSEMOTION:
        // The position is kept while no button is held (the wheel acts on what is under it).
        input.PushPointerMove(toFrame(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        // Only the button that began the press can end it. It passed ButtonOf on the way down, so
        // the result can be dereferenced here.
        if (event.button.button == m_heldButton) {
            m_heldButton = 0;
            input.PushPointerUp(toFrame(event.button.x, event.button.y), *ButtonOf(event.button.button));
        }
        break;
    case SDL_MOUSEWHEEL: {
        // Only vertical scrolling counts. A flipped wheel reports the opposite sign, which is
        // turned back before it is pushed.
        const float steps = static_cast<float>(event.wheel.y);
        if (steps != 0)
            input.PushWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps : steps);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (std::uint32_t bit = ModifierOf(event.key.keysym.sym)) {
            const std::uint32_t held = event.type == SDL_KEYDOWN ? m_modifiers | bit : m_modifiers & ~bit;
            // Key repeat sends further key-down events that leave the mask unchanged; those are
            // not pushed.
            if (held != m_modifiers) {
                m_modifiers = held;
                input.PushModifiers(held);
            }
        } else if (event.type == SDL_KEYDOWN && !event.key.repeat &&
                   (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
            input.PushBackKey();
        }
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            m_focused = false;
            input.PushAppFocus(false);
            SetPaused(true, input);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            m_focused = true;
            input.PushAppFocus(true);
            // Gaining focus resumes the game only if the window is not minimised, and restoring it
            // below resumes only if it has focus. Whichever event comes first, the game stays
            // paused until both hold.
            SetPaused(m_minimised, input);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            m_minimised = true;
            SetPaused(true, input);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            m_minimised = false;
            SetPaused(!m_focused, input);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            input.PushQuit();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The game sees the new size from this frame on (cameras and interfaces fit again).
            if (Engine* engine = Engine::Current()) {
                int w = 0, h = 0;
                // This asks for the size in pixels, as the event's own size is in window points
                // and can be smaller on high DPI. An empty size is not passed on.
                if (SDL_GetRendererOutputSize(m_renderer->Handle(), &w, &h) == 0 && w > 0 && h > 0)
                    engine->SetScreenSize(w, h);
            }
            break;
        default:
            break;
        }
        break;
    case SDL_QUIT:
        input.PushQuit();
        break;
    default:
        break;
    }
}

void SdlBackend::PumpEvents(Input& input)
{
    if (!m_sdlVideo)
        return;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Translate(event, input);
}

void SdlBackend::Draw()
{
    Engine* engine = Engine::Current();
    if (!engine || m_skipDraw)
        return;
    m_renderer->RenderFrame(*engine);
    if (m_window)
        m_renderer->Present();
}

// Runs the given number of frames, or until a quit is requested when frames is zero or less. With
// a window it paces them to the fixed step; off screen they run as fast as they can.
void SdlBackend::Run(Engine& engine, int frames)
{
    const double step = Time::kFixedStep;
    double next = RealTime();
    for (int n = 0; frames <= 0 || n < frames; ++n) {
        // Off screen nobody watches the frames in between: only the last one is drawn.
        m_skipDraw = !m_window && frames > 0 && n + 1 < frames;
        engine.RunFrame();
        if (engine.QuitRequested())
            break;
        if (!m_window)
            continue; // off screen there is nobody to wait for
        // A minimised window sleeps like a phone app in the background.
        while (m_minimised && !engine.QuitRequested() && !SDL_WaitEventTimeout(nullptr, 100)) {
        }
        // The target moves by one step from the previous target, not from the current time, so a
        // slightly late frame shortens the following wait and the average rate holds.
        next += step;
        // When 100 ms late, the next frames run without a delay until they have caught up. When
        // 300 ms late, as after sleeping while minimised, the schedule starts again from now.
        double now = RealTime();
        if (next > now)
            SDL_Delay(static_cast<Uint32>((next - now) * 1000.0));
        else if (now - next > 0.25)
            next = now; // far behind (a stall): do not race to catch up
    }
    // A quit can leave the loop while drawing is being skipped; clearing the flag lets later calls
    // to Draw work.
    m_skipDraw = false;
}

} // namespace engine
