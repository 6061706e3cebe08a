/*
 * Swaps large stretched quads in a draw list for textures already rendered at their shown size.
 * Apply is meant to run once a frame, since each call advances the frame count and the lists of
 * seen keys. A qualifying quad becomes a key; a key also seen by the call before gets a copy from
 * Make, and the command's texture and coordinates are pointed at it. The list only borrows those
 * textures, so they must not be cleared before it is drawn.
 */
#include "engine/render/StretchCache.h"

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Frames a copy is kept after it was last shown.
constexpr unsigned kKeepFrames = 120;

} // namespace

StretchCache::~StretchCache() = default;

void StretchCache::Clear()
{
    m_entries.clear();
    m_seen.clear();
    m_seenNow.clear();
}

StretchCache::Entry* StretchCache::Find(const Key& key)
{
    for (Entry& e : m_entries)
        if (e.key == key)
            return &e;
    return nullptr;
}

std::unique_ptr<Texture> StretchCache::Make(SDL_Renderer* renderer, const Texture& page, const Key& key)
{
    auto copy = Texture::CreateTarget(renderer, key.width, key.height);
    if (!copy)
        return nullptr;
    const float pw = static_cast<float>(page.Width()), ph = static_cast<float>(page.Height());
    // SDL needs a rectangle with positive sizes, so a mirrored key (u0 above u1) is read from its
    // smaller edge and the flip flags turn it round again.
    const SDL_Rect from{static_cast<int>(std::lround(std::min(key.u0, key.u1) * pw)),
                        static_cast<int>(std::lround(std::min(key.v0, key.v1) * ph)),
                        static_cast<int>(std::lround(std::fabs(key.u1 - key.u0) * pw)),
                        static_cast<int>(std::lround(std::fabs(key.v1 - key.v0) * ph))};
    const SDL_Rect to{0, 0, key.width, key.height};
    const int flip = (key.u0 > key.u1 ? SDL_FLIP_HORIZONTAL : 0) | (key.v0 > key.v1 ? SDL_FLIP_VERTICAL : 0);
    // The picture's own colours and alpha, stretched once as the frame would stretch them.
    SDL_SetRenderTarget(renderer, copy->Handle());
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    // With blending off, the page's pixels replace the cleared ones, alpha included. Blending here
    // and again in the frame would apply alpha twice.
    SDL_SetTextureBlendMode(page.Handle(), SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(page.Handle(), 255, 255, 255);
    SDL_SetTextureAlphaMod(page.Handle(), 255);
    const int failed = SDL_RenderCopyEx(renderer, page.Handle(), &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureBlendMode(page.Handle(), SDL_BLENDMODE_BLEND);
    // Comes before the failure test, so drawing returns to the frame either way.
    SDL_SetRenderTarget(renderer, nullptr);
    if (failed != 0) {
        Log::EngineError(std::string("A stretched picture could not be kept at its shown size: ") + SDL_GetError());
        return nullptr;
    }
    return copy;
}

void StretchCache::Apply(SDL_Renderer* renderer, DrawList& list)
{
    ++m_frame;
    m_seenNow.clear();
    auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    for (DrawList::Command& c : list.Commands()) {
        if (!c.texture || c.backdropBelow || c.vertexCount != 4 || c.indexCount != 6)
            continue;
        SDL_Vertex* v = &vertices[static_cast<size_t>(c.firstVertex)];
        int tri[6];
        for (int k = 0; k < 6; ++k)
            tri[k] = indices[static_cast<size_t>(c.firstIndex + k)];
        // Only what SDL copies whole: upright, one colour, its picture laid straight.
        if (!DrawsAsCopy(tri, v))
            continue;
        // Finds the upper-left and lower-right vertices whatever order the quad lists them in.
        const SDL_Vertex* first = &v[0];
        const SDL_Vertex* last = &v[0];
        for (int k = 1; k < 4; ++k) {
            if (v[k].position.x <= first->position.x && v[k].position.y <= first->position.y)
                first = &v[k];
            if (v[k].position.x >= last->position.x && v[k].position.y >= last->position.y)
                last = &v[k];
        }
        const float w = last->position.x - first->position.x, h = last->position.y - first->position.y;
        if (w < 1 || h < 1 || w * h < static_cast<float>(kMinPixels))
            continue;
        const float texelsW = std::fabs(last->tex_coord.x - first->tex_coord.x) * static_cast<float>(c.texture->Width());
        const float texelsH = std::fabs(last->tex_coord.y - first->tex_coord.y) * static_cast<float>(c.texture->Height());
        if (std::fabs(texelsW - w) <= 1.0f && std::fabs(texelsH - h) <= 1.0f)
            continue; // shown at about its own size already
        // The serial names the page because a later texture may reuse a freed address. Sizes are
        // cut to whole pixels, so 800.6 becomes 800.
        const Key key{c.texture->Serial(), first->tex_coord.x, first->tex_coord.y, last->tex_coord.x, last->tex_coord.y,
                      static_cast<int>(w), static_cast<int>(h)};
        Entry* entry = Find(key);
        if (!entry) {
            // A size seen only once may be a step of a tween: wait for it to hold.
            if (std::find(m_seen.begin(), m_seen.end(), key) == m_seen.end()) {
                m_seenNow.push_back(key);
                continue;
            }
            std::unique_ptr<Texture> copy = Make(renderer, *c.texture, key);
            // The command then keeps its page texture. The key is not noted in m_seenNow, so the
            // next frame only notes it and the one after tries again.
            if (!copy)
                continue;
            m_entries.push_back({key, std::move(copy), m_frame});
            entry = &m_entries.back();
        }
        entry->lastShown = m_frame;
        c.texture = entry->copy.get();
        // The copy holds just this picture, already flipped, so coordinates run from 0 at the
        // upper-left vertex to 1 at the lower-right one.
        for (int k = 0; k < 4; ++k)
            v[k].tex_coord = {(v[k].position.x - first->position.x) / w, (v[k].position.y - first->position.y) / h};
    }
    m_seen.swap(m_seenNow);
    // A copy last shown in frame 10 goes in frame 131, when the difference reaches 121. Unsigned
    // subtraction stays right when the counter wraps. Copies used in this call have a difference
    // of 0, so textures just handed to the list survive.
    std::erase_if(m_entries, [this](const Entry& e) { return m_frame - e.lastShown > kKeepFrames; });
}

} // namespace engine
