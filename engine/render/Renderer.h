#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/DrawList.h"
#include "engine/render/Occlusion.h"
#include "engine/render/StretchCache.h"
#include "engine/render/TriangleTiling.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Camera;
class Engine;
class Renderable;
class Scene;
class Texture;

// Draws frames: gathers what every camera sees into one sorted list and sends it to SDL.
// Frames are drawn straight into the window (or the off-screen surface); a mask copies only
// the parts of the frame it shows.
class Renderer {
public:
    // Use the Create functions; takes ownership of the SDL renderer (and of the surface, if any).
    Renderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface, bool software);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // A renderer for a window: accelerated where available, else software.
    static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window, bool preferSoftware = false);
    // A software renderer drawing into memory only (tests, screenshots without a window).
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height);

    // The renderer that textures and fonts are made for (the last one created that still lives).
    static Renderer* Main();

    // The SDL renderer, for making textures.
    SDL_Renderer* Handle() const { return m_renderer; }
    // Size of the frame in pixels.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // True when drawing goes through the software rasteriser.
    bool IsSoftware() const { return m_software; }
    // Follows a change of the window's size.
    void Resize(int width, int height);

    // Colour the frame starts from.
    void SetClearColor(Color color) { m_clear = color; }

    // Draws one frame of everything the engine's cameras see.
    void RenderFrame(Engine& engine);
    // Fills a list with what every camera of the engine sees, unsorted.
    static void Gather(Engine& engine, DrawList& list);
    // Draws an already gathered list (sorted here) into the frame.
    void RenderList(DrawList& list);
    // Shows the frame in the window (nothing for an off-screen renderer).
    void Present();

    // Copies the last frame into a new RGBA surface (the caller frees it); for a window, call it
    // before Present.
    SDL_Surface* ReadFrame() const;
    // Writes the last frame as a PNG file; false with a log line on failure.
    bool SaveFrame(const std::string& path) const;

    // Whether frames take their shortcuts: leaving out what opaque pictures in front hide,
    // drawing again what a mask shows rather than reading the frame back, and batching draws
    // that do not overlap out of turn (on unless turned off to compare).
    void SetShortcuts(bool on) { m_shortcuts = on; }

    // The big stretched pictures kept at their shown size.
    const StretchCache& Stretched() const { return m_stretched; }
    // Batches the last frame was sent to SDL in.
    int Batches() const { return m_batches; }
    // Copies of the frame kept for masks now.
    size_t BackdropCount() const { return m_backdrops.size(); }

private:
    // A copy of the frame as it stood before a sorting order, for the masks that show it.
    struct Backdrop {
        std::unique_ptr<Texture> texture;
        // Where the texture lies on the screen.
        SDL_Rect bounds{0, 0, 0, 0};
        // Screen rectangles the masks of this order cover this frame.
        std::vector<SDL_Rect> areas;
        unsigned lastShown = 0;
    };
    // Pixels one more clip is worth on the device: each costs it a flush of its pipeline.
    static constexpr int kDevicePartCost = 90 * 90;
    // Frames a backdrop's copy is kept after its masks were last shown.
    static constexpr unsigned kBackdropKeepFrames = 120;

    bool EnsureFrame();
    // True when every mask of the list can be drawn by drawing again what it shows.
    bool MasksRedraw(const DrawList& list) const;
    void Execute(DrawList& list);
    // Copies the areas the backdrop's masks cover from the frame drawn so far.
    void Snapshot(Backdrop& backdrop);

    SDL_Renderer* m_renderer = nullptr;
    SDL_Window* m_window = nullptr;
    SDL_Surface* m_surface = nullptr; // owned when off screen
    bool m_software = false;
    int m_width = 0, m_height = 0;
    Color m_clear{0, 0, 0, 1};
    std::map<int, Backdrop> m_backdrops;
    unsigned m_frame = 0;
    DrawList m_list;
    DrawBatcher m_batcher;
    std::vector<int> m_pending;
    std::vector<std::uint32_t> m_bandPixels; // rows of a masked area on their way from the frame to a backdrop
    TriangleTiling m_tiling;
    StretchCache m_stretched;
    Occlusion m_occlusion;
    bool m_drawn = false;
    bool m_shortcuts = true;
    int m_batches = 0;
};

} // namespace engine
