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
// Frames are drawn into an off-screen target first, so screenshots and masks can read them back.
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

    // Copies the last frame into a new RGBA surface (the caller frees it).
    SDL_Surface* ReadFrame() const;
    // Writes the last frame as a PNG file; false with a log line on failure.
    bool SaveFrame(const std::string& path) const;

private:
    bool EnsureFrame();
    void Execute(DrawList& list);
    void Snapshot(int threshold);
    // Copies the frame over a render target (none: the window).
    void CopyFrameTo(SDL_Texture* target);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr; // owned when off screen
    bool software_ = false;
    int width_ = 0, height_ = 0;
    Color clear_{0, 0, 0, 1};
    std::unique_ptr<Texture> frame_;
    std::map<int, std::unique_ptr<Texture>> backdrops_;
    DrawList list_;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
};

} // namespace engine
