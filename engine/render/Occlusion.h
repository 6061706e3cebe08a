#pragma once

#include "engine/render/DrawList.h"

#include <SDL_rect.h>

#include <span>
#include <vector>

namespace engine {

// Finds what later opaque pictures hide in a sorted draw list, so a frame fills fewer pixels:
// a command hidden whole is not drawn, and a big rectangle is drawn only where it shows.
// Only parts of pictures that are opaque whatever the renderer's sampling count as hiding.
class Occlusion {
public:
    // Pixels a command must cover before it is worth drawing in parts.
    static constexpr int kMinPartsArea = 128 * 128;
    // Most parts one command is drawn in; past that it is drawn whole.
    static constexpr size_t kMaxParts = 160;

    // Looks at a sorted list drawn into a frame of that size; without hiding, only finds where
    // masks copy the frame. A renderer that clips any quad exactly may draw stretched ones in
    // parts too; otherwise only those shown texel for pixel.
    // partCost: the pixels drawing one part more is worth (each part is one more clip, which
    // costs the device a flush); parts closer than that are drawn as one, hidden pixels and all.
    void Find(const DrawList& list, int width, int height, bool hide = true, bool clipsExactly = false, int partCost = 0);
    // Whether the command at that place of the list is hidden whole.
    bool Hidden(size_t command) const { return command < m_hidden.size() && m_hidden[command]; }
    // The parts of the command that show, when it is drawn in parts (empty: drawn whole).
    std::span<const SDL_Rect> Parts(size_t command) const;
    // For a mask: the first command its copy of the frame leaves out (the copy is of what the
    // commands before it drew).
    size_t CopiedBefore(size_t mask) const;
    // The whole pixels a command may touch, within its clip and a frame of that size.
    static SDL_Rect Bounds(const DrawList& list, const DrawList::Command& command, int width, int height);

    // The screen pixels of a quad from (x0, y0) to (x1, y1) whose picture is opaque, given the
    // page texels at those corners and the page's opaque area; empty when none.
    static SDL_Rect OpaquePixels(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                                 const SDL_Rect& opaque);
    // True when the two triangles at the six indices fill a rectangle on whole pixels exactly,
    // whether or not they share their corners.
    static bool FillsRectangle(const int* tri, const SDL_Vertex* vertices);
    // True when the six indices make a straight rectangle showing its texture texel for pixel.
    static bool TexelForPixel(const int* tri, const SDL_Vertex* vertices, const Texture* texture);
    // What of the area the rectangles leave showing, as few rectangles (none when covered).
    static void Uncovered(const SDL_Rect& area, std::span<const SDL_Rect> covers, std::vector<SDL_Rect>& out);
    // Joins rectangles as Uncovered gives them (bands from the top, left to right in each) into
    // fewer: neighbours in a band when the pixels between them number fewer than cost, and then
    // rectangles stacked exactly. They still cover every pixel once, some hidden ones besides.
    static void Coarsen(std::vector<SDL_Rect>& parts, int cost);

private:
    struct Span {
        size_t first = 0, count = 0;
    };
    // Where a mask reads the frame: from before command `from` to the mask at `mask`, in `area`.
    struct Reading {
        size_t from = 0, mask = 0;
        SDL_Rect area{};
    };

    void FindReadings(const DrawList& list, int width, int height);
    bool BreaksReading(size_t command, const SDL_Rect& rect) const;

    std::vector<bool> m_hidden;
    std::vector<Span> m_parts;
    std::vector<SDL_Rect> m_partRects;
    std::vector<SDL_Rect> m_covers;
    std::vector<SDL_Rect> m_near;
    std::vector<SDL_Rect> m_shown;
    std::vector<Reading> m_readings;
    std::vector<int> m_bands;
};

} // namespace engine
