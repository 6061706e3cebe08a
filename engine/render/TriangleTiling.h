#pragma once

#include <SDL_render.h>

#include <vector>

namespace engine {

// SDL's software renderer fills a textured triangle wrongly once it spans a few hundred pixels
// (its fixed-point texture steps overflow and it reads outside the picture). Triangles are cut
// along lines fixed on the screen, kGrid pixels apart: two triangles that share an edge are cut
// at the same points of it, so the pieces meet exactly and the rasteriser leaves no seam.
// Rectangles SDL draws as plain copies never reach its rasteriser and stay whole.
class TriangleTiling {
public:
    static constexpr float kGrid = 256.0f;

    // Cuts every triangle of the list that SDL would rasterise across a grid line; the pieces'
    // new corners are added to vertices. Allocates nothing once its buffers have grown.
    void Cut(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices);

private:
    using Polygon = std::vector<SDL_Vertex>;

    // Splits polygon along x = at (vertical) or y = at into the parts below and above it.
    static void Split(const Polygon& polygon, bool vertical, float at, Polygon& below, Polygon& above);
    // Adds polygon as a fan of triangles.
    void Emit(const Polygon& polygon, std::vector<SDL_Vertex>& vertices);

    std::vector<int> m_out;
    Polygon m_column, m_columnRest, m_cell, m_cellRest, m_scratch;
};

} // namespace engine
