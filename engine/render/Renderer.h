#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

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
    SDL_Renderer* Handle() const { return renderer_; }
    // Size of the frame in pixels.
    int Width() const { return width_; }
    int Height() const { return height_; }
    // True when drawing goes through the software rasteriser.
    bool IsSoftware() const { return software_; }
    // Follows a change of the window's size.
    void Resize(int width, int height);

    // Colour the frame starts from.
    void SetClearColor(Color color) { clear_ = color; }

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

private:
    // A copy of the frame as it stood before a sorting order, for the masks that show it.
    struct Backdrop {
        std::unique_ptr<Texture> texture;
        // Screen rectangles the masks of this order cover this frame.
        std::vector<SDL_Rect> areas;
    };

    bool EnsureFrame();
    void Execute(DrawList& list);
    // Copies the areas the backdrop's masks cover from the frame drawn so far.
    void Snapshot(Backdrop& backdrop);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr; // owned when off screen
    bool software_ = false;
    int width_ = 0, height_ = 0;
    Color clear_{0, 0, 0, 1};
    std::map<int, Backdrop> backdrops_;
    DrawList list_;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    std::vector<int> pending_;
    bool drawn_ = false;
};

} // namespace engine
