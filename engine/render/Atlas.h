#pragma once

#include "engine/render/Sprite.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Texture;

// A set of sprites rasterised from SVG files and packed into texture pages.
class Atlas {
public:
    // Facts read from the root element of an SVG file.
    struct SvgInfo {
        float width = 0, height = 0;
        std::optional<Vec2> pivot;
        float border[4] = {0, 0, 0, 0};
    };

    // Side of a texture page: small enough that a screen's pages hold little it does not show.
    static constexpr int DefaultPageSize = 512;

    explicit Atlas(std::string name);
    ~Atlas();

    // Rasterises every NAME.svg in the folder at the given scale and packs the pictures;
    // an atlas.json beside them may give "pixelsPerUnit". With a cache folder the packed pages
    // are read from there when the pictures, the scale and the program are unchanged, and
    // written there otherwise.
    static std::unique_ptr<Atlas> LoadFolder(SDL_Renderer* renderer, const std::string& name,
                                             const std::string& folder, float scale, int pageSize = DefaultPageSize,
                                             const std::filesystem::path& cacheFolder = {});
    // Reads size, pivot ("data-pivot") and slice borders ("data-border") of an SVG document.
    static std::optional<SvgInfo> ReadSvgInfo(const std::string& svgText);

    // Adds one rasterised picture before packing (tests and generated pictures).
    void AddPicture(const std::string& spriteName, SDL_Surface* surface, Vec2 designSize, const SvgInfo& info);
    // Packs the added pictures into pages and uploads them.
    bool Pack(SDL_Renderer* renderer, int pageSize = DefaultPageSize);

    // Sets how many design pixels make one world unit, for every sprite of the atlas.
    void SetPixelsPerUnit(float pixelsPerUnit);

    // The sprite of that name; none (logged once per name) when the atlas lacks it.
    const Sprite* Find(const std::string& spriteName) const;
    // True when the atlas holds that sprite (no log line).
    bool Has(const std::string& spriteName) const { return m_sprites.count(spriteName) != 0; }
    // The name it is registered under.
    const std::string& Name() const { return m_name; }
    // Names of every sprite, sorted.
    std::vector<std::string> SpriteNames() const;
    // Its texture pages.
    size_t PageCount() const { return m_pages.size(); }
    const Texture* Page(size_t index) const { return index < m_pages.size() ? m_pages[index].get() : nullptr; }

    // Makes every folder under root an atlas named after it, replacing those loaded before;
    // each is loaded when first asked for, so a start loads only what its first frames show.
    // Pages are cached in the given folder (empty: no cache).
    static void LoadAll(SDL_Renderer* renderer, const std::string& root, float scale,
                        const std::filesystem::path& cacheFolder = DefaultCacheFolder());
    // Where the game keeps its rasterised pages: the user's cache folder.
    static std::filesystem::path DefaultCacheFolder();
    // Registers an atlas made elsewhere under its name.
    static Atlas* Register(std::unique_ptr<Atlas> atlas);
    // Drops one registered atlas.
    static void Unregister(const std::string& atlasName);
    // Drops every registered atlas (before the renderer goes away).
    static void UnloadAll();
    // Lets go of the uploaded pixels of pages read from the cache that nothing drew since the
    // last call (a screen left behind); they upload again when next drawn.
    static void ReleaseIdlePages();
    // A registered atlas (loaded now if it was only named by LoadAll), or none.
    static Atlas* Get(const std::string& atlasName);
    // Looks a sprite up as (atlas, name); none, logged once, when either is missing.
    static const Sprite* FindSprite(const std::string& atlasName, const std::string& spriteName);
    // Looks a sprite up by "atlas/name"; none (logged once) when missing or malformed.
    static const Sprite* FindSprite(const std::string& atlasSlashName);
    // The scale the registered atlases were rasterised at (page pixels per design pixel).
    static float LoadedScale();

private:
    struct CachedPage;
    // Packs and uploads; keeps the page pixels when asked (for the cache).
    bool PackPages(SDL_Renderer* renderer, int pageSize, std::vector<CachedPage>* keep);
    // Writes the pages and sprites to the cache file; false with a log line on failure.
    bool WriteCache(const std::filesystem::path& path, std::uint64_t key, const std::vector<CachedPage>& pages) const;
    // Fills the atlas from a cache file; false (nothing changed) when it is missing, stale or damaged.
    bool ReadCache(SDL_Renderer* renderer, const std::filesystem::path& path, std::uint64_t key);

    struct Pending {
        std::string name;
        SDL_Surface* surface = nullptr;
        Vec2 designSize;
        SvgInfo info;
    };

    std::string m_name;
    std::vector<Pending> m_pending;
    std::vector<std::unique_ptr<Texture>> m_pages;
    std::map<std::string, Sprite> m_sprites;
    mutable std::set<std::string> m_reported;
};

} // namespace engine
