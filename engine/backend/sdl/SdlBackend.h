#pragma once

#include "engine/core/Backend.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

class Engine;
class Renderer;

// The desktop stand-in for the phone: a portrait window drawn by SDL, the mouse as the finger
// (its right and middle buttons, wheel and modifier keys passed on as well), Escape as the back key, minimising or losing focus as the app going to the background.
// Without a window it draws into memory only (screenshots).
class SdlBackend : public Backend {
public:
    struct Options {
        std::string title = "threematch";
        // Window size in pixels; 0 picks a 9:16 window that fits the desktop.
        int width = 0, height = 0;
        // No window: a software renderer drawing into memory.
        bool offscreen = false;
        // Software rendering even where acceleration exists.
        bool software = false;
    };

    // Opens the window (or the off-screen frame); none, with one line saying why, when it cannot.
    static std::unique_ptr<SdlBackend> Create(const Options& options);
    SdlBackend(SDL_Window* window, std::unique_ptr<Renderer> renderer);
    ~SdlBackend() override;

    void PumpEvents(Input& input) override;
    double RealTime() override;
    void Draw() override;

    // Turns one SDL event into input events (public so tests can feed synthetic ones).
    void Translate(const SDL_Event& event, Input& input);

    // Runs frames at 60 per second until quit, or for a number of frames when above zero.
    void Run(Engine& engine, int frames = 0);

    // The renderer that draws the frames.
    Renderer& GetRenderer() { return *m_renderer; }
    // The window, or none off screen.
    SDL_Window* Window() const { return m_window; }
    // Frame pixels per interface unit, for rasterising sprites (the interface root is 1136 tall).
    float ContentScale() const;
    // The size a 9:16 window gets on a desktop of the given usable size.
    static void FitPortrait(int desktopWidth, int desktopHeight, int& width, int& height);

private:
    void SetPaused(bool paused, Input& input);

    SDL_Window* m_window = nullptr;
    std::unique_ptr<Renderer> m_renderer;
    std::uint64_t m_startCounter = 0;
    bool m_focused = true;
    bool m_minimised = false;
    bool m_paused = false;
    // The SDL button that holds the pointer, 0 for none.
    std::uint8_t m_heldButton = 0;
    // The modifier keys held (Input::Modifier bits).
    std::uint32_t m_modifiers = 0;
    bool m_sdlVideo = false;
    bool m_skipDraw = false;
};

} // namespace engine
