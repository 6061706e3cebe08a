#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Renderer;

namespace engine {

class DrawList;
class Texture;

// Big pictures shown stretched (a backdrop from a small part of a page) cost a filtered, scaled
// copy every frame. Each is kept rasterised at the size it is shown at, so a frame draws it as a
// plain copy; a copy is made once a picture is shown at one size two frames running, and dropped
// when it has not been shown for a while.
class StretchCache {
public:
    // Rectangles at least this many pixels large are worth a copy of their own.
    static constexpr int kMinPixels = 256 * 256;

    StretchCache() = default;
    ~StretchCache();
    StretchCache(const StretchCache&) = delete;
    StretchCache& operator=(const StretchCache&) = delete;

    // Points the list's big stretched rectangles at their shown-size copies, making those that
    // are due on the renderer (which is left drawing into the frame).
    void Apply(SDL_Renderer* renderer, DrawList& list);
    // Drops every copy.
    void Clear();
    // Copies kept now.
    size_t Size() const { return m_entries.size(); }

private:
    struct Key {
        std::uint64_t texture = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0; // page coordinates at the upper-left and lower-right corners
        int width = 0, height = 0;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        std::unique_ptr<Texture> copy;
        unsigned lastShown = 0;
    };

    Entry* Find(const Key& key);
    std::unique_ptr<Texture> Make(SDL_Renderer* renderer, const Texture& page, const Key& key);

    std::vector<Entry> m_entries;
    std::vector<Key> m_seen, m_seenNow; // shown without a copy the frame before, and this frame
    unsigned m_frame = 0;
};

} // namespace engine
