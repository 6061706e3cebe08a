#pragma once

#include "engine/core/Math.h"
#include "engine/input/SortKey.h"

#include <SDL_render.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Camera;
class Texture;

enum class BlendMode { Alpha, Additive };

// True when the two triangles at tri (six indices into v) are a rectangle SDL's software
// renderer draws as one plain copy rather than rasterising.
bool DrawsAsCopy(const int* tri, const SDL_Vertex* v);

// "additive" or "alpha"; anything else keeps the fallback.
BlendMode BlendModeNamed(const std::string& name, BlendMode fallback);

// One corner of drawn geometry in screen pixels (y down), with its colour and page coordinate.
struct ScreenVertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

// What one frame draws, gathered from every camera and then sorted into the shared order.
class DrawList {
public:
    struct Command {
        int cameraOrder = 0;
        SortKey key;
        unsigned sequence = 0;
        const Texture* texture = nullptr;
        BlendMode blend = BlendMode::Alpha;
        std::optional<SDL_Rect> clip;
        // A backdrop command draws what the frame held before this sorting order, in screen space.
        std::optional<int> backdropBelow;
        int firstVertex = 0, vertexCount = 0;
        int firstIndex = 0, indexCount = 0;
    };

    // Empties the list for a new frame.
    void Clear();

    // The camera whose things are being gathered; its order goes into every key.
    void SetCamera(const Camera* camera, int cameraOrder);
    const Camera* CurrentCamera() const { return m_camera; }
    // A world point in screen pixels through the current camera.
    Vec2 ToScreen(const Vec3& world) const;

    // Clip rectangle in screen pixels for what is added next (none: the camera's viewport);
    // it never reaches outside the camera's viewport.
    void SetClip(std::optional<SDL_Rect> clip);

    // Adds a textured (or, with no texture, plain) quad: corners in order lower left, lower right,
    // upper right, upper left.
    void AddQuad(SortKey key, const Texture* texture, const ScreenVertex corners[4], BlendMode blend = BlendMode::Alpha);
    // Adds indexed triangles.
    void AddMesh(SortKey key, const Texture* texture, std::span<const ScreenVertex> vertices,
                 std::span<const int> indices, BlendMode blend = BlendMode::Alpha);
    // Adds triangles that show the frame as it was before the given sorting order of this camera.
    void AddBackdrop(SortKey key, int belowSortingOrder, std::span<const Vec2> screenPoints, std::span<const int> indices);

    // What was added so far, for the renderer.
    std::vector<Command>& Commands() { return m_commands; }
    const std::vector<Command>& Commands() const { return m_commands; }
    const std::vector<SDL_Vertex>& Vertices() const { return m_vertices; }
    std::vector<SDL_Vertex>& Vertices() { return m_vertices; }
    const std::vector<int>& Indices() const { return m_indices; }

    // Puts the commands in drawing order (stable for equal keys).
    void Sort();

private:
    Command& Begin(SortKey key, const Texture* texture, BlendMode blend);

    const Camera* m_camera = nullptr;
    int m_cameraOrder = 0;
    std::optional<SDL_Rect> m_clip;
    std::optional<SDL_Rect> m_viewport;
    std::vector<Command> m_commands;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<SDL_FPoint> m_original; // a mesh's corners before they are put on whole pixels
};

} // namespace engine
