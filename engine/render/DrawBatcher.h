#pragma once

#include "engine/render/DrawList.h"

#include <SDL_rect.h>
#include <SDL_render.h>

#include <optional>
#include <span>
#include <vector>

namespace engine {

class Texture;

// Puts what a frame draws into as few batches as its picture allows. Each change of texture,
// blend or clip between two draws costs the device a flush of its pipeline, so a draw may go
// before earlier ones it does not overlap, joining an earlier batch of the same state: pixels
// that no two such draws share come out the same in either order.
class DrawBatcher {
public:
    // What a batch is drawn with.
    struct State {
        const Texture* texture = nullptr;
        BlendMode blend = BlendMode::Alpha;
        std::optional<SDL_Rect> clip;
    };

    // Batches looked back through for one of the same state.
    static constexpr size_t kLookBack = 8;

    // Adds triangles drawn with that state; around holds every pixel they may touch, clip aside.
    // A clip that holds those pixels anyway is dropped, so they may join batches without one.
    void Add(const State& state, const SDL_Rect& around, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    // Hands every batch, in drawing order, to send(state, vertices, indices), then starts over:
    // nothing added before is drawn after what is added next.
    template <typename Send> void Flush(Send&& send);
    // Whether draws may go before earlier ones and drop clips they do not need (on unless turned
    // off to compare: then only neighbours of the same state share a batch).
    void SetReordering(bool on) { m_reorder = on; }
    // True when nothing waits to be drawn.
    bool Empty() const { return m_used == 0; }

private:
    struct Piece {
        SDL_Rect bounds{};
        int firstVertex = 0, vertexCount = 0;
        int firstIndex = 0, indexCount = 0;
    };
    struct Group {
        State state;
        SDL_Rect bounds{}; // of all its pieces
        std::vector<Piece> pieces; // in the order added
    };

    // True when something added now would cover a pixel some piece of the group may touch.
    static bool Overlaps(const Group& group, const SDL_Rect& bounds);
    // Gathers a group's corners and indices into one list.
    void Build(const Group& group);

    std::vector<Group> m_groups; // kept between frames with their pieces' room
    size_t m_used = 0;
    bool m_reorder = true;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<SDL_Vertex> m_outVertices;
    std::vector<int> m_outIndices;
};

template <typename Send> void DrawBatcher::Flush(Send&& send)
{
    for (size_t g = 0; g < m_used; ++g) {
        Build(m_groups[g]);
        send(m_groups[g].state, m_outVertices, m_outIndices);
    }
    for (size_t g = 0; g < m_used; ++g)
        m_groups[g].pieces.clear();
    m_used = 0;
    m_vertices.clear();
    m_indices.clear();
}

} // namespace engine
