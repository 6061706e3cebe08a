#include "engine/render/Atlas.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>
#include <thread>

namespace engine {

namespace {

constexpr int kPadding = 2;

std::map<std::string, std::unique_ptr<Atlas>>& Registry()
{
    static std::map<std::string, std::unique_ptr<Atlas>> registry;
    return registry;
}

std::set<std::string>& MissingAtlases()
{
    static std::set<std::string> missing;
    return missing;
}

float g_loadedScale = 1.0f;

std::optional<std::string> Attribute(const std::string& tag, const std::string& name)
{
    std::regex re("(?:^|\\s)" + name + "\\s*=\\s*(\"([^\"]*)\"|'([^']*)')");
    std::smatch m;
    if (!std::regex_search(tag, m, re))
        return std::nullopt;
    return m[2].matched ? m[2].str() : m[3].str();
}

std::vector<float> Numbers(const std::string& text)
{
    std::vector<float> out;
    std::string cleaned = text;
    std::replace(cleaned.begin(), cleaned.end(), ',', ' ');
    std::istringstream in(cleaned);
    float v;
    while (in >> v)
        out.push_back(v);
    return out;
}

// A length such as "72", "72px" or "72.5"; other units are taken as pixels too.
std::optional<float> Length(const std::string& text)
{
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    if (end == text.c_str() || v <= 0 || *end == '%')
        return std::nullopt;
    return v;
}

} // namespace

Atlas::Atlas(std::string name) : name_(std::move(name)) {}

Atlas::~Atlas()
{
    for (auto& p : pending_)
        SDL_FreeSurface(p.surface);
}

std::optional<Atlas::SvgInfo> Atlas::ReadSvgInfo(const std::string& svgText)
{
    size_t start = svgText.find("<svg");
    if (start == std::string::npos)
        return std::nullopt;
    size_t end = svgText.find('>', start);
    if (end == std::string::npos)
        return std::nullopt;
    std::string tag = svgText.substr(start + 4, end - start - 4);

    SvgInfo info;
    auto w = Attribute(tag, "width");
    auto h = Attribute(tag, "height");
    if (w && h) {
        info.width = Length(*w).value_or(0);
        info.height = Length(*h).value_or(0);
    }
    if (info.width <= 0 || info.height <= 0) {
        auto box = Attribute(tag, "viewBox");
        if (!box)
            return std::nullopt;
        auto n = Numbers(*box);
        if (n.size() != 4 || n[2] <= 0 || n[3] <= 0)
            return std::nullopt;
        info.width = n[2];
        info.height = n[3];
    }
    if (auto pivot = Attribute(tag, "data-pivot")) {
        auto n = Numbers(*pivot);
        if (n.size() == 2)
            info.pivot = Vec2{n[0], n[1]};
    }
    if (auto border = Attribute(tag, "data-border")) {
        auto n = Numbers(*border);
        if (n.size() == 4)
            std::copy(n.begin(), n.end(), info.border);
    }
    return info;
}

std::unique_ptr<Atlas> Atlas::LoadFolder(SDL_Renderer* renderer, const std::string& name,
                                         const std::string& folder, float scale, int pageSize)
{
    namespace fs = std::filesystem;
    auto atlas = std::make_unique<Atlas>(name);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        Log::EngineError("Atlas folder missing: " + folder);
        return atlas;
    }
    // A folder may say how many design pixels make one world unit (board pictures do).
    float pixelsPerUnit = 100.0f;
    if (auto settings = Files::ReadBytes(fs::path(folder) / "atlas.json")) {
        auto json = nlohmann::json::parse(*settings, nullptr, false);
        if (json.is_object() && json.contains("pixelsPerUnit") && json["pixelsPerUnit"].is_number() &&
            json["pixelsPerUnit"].get<float>() > 0)
            pixelsPerUnit = json["pixelsPerUnit"].get<float>();
        else
            Log::EngineError("Atlas settings unreadable: " + name + "/atlas.json");
    }
    // A world unit shows as 100 interface units, so pictures with more pixels per unit are
    // rasterised smaller to stay about one page pixel per screen pixel.
    float rasterScale = scale * 100.0f / pixelsPerUnit;

    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".svg")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    // Rasterising is the slow part of start-up and each picture stands alone: spread it over threads.
    struct Raster {
        std::string name;
        std::optional<SvgInfo> info;
        SDL_Surface* surface = nullptr;
        std::string error;
    };
    std::vector<Raster> rasters(files.size());
    auto work = [&](size_t i) {
        Raster& r = rasters[i];
        r.name = files[i].stem().string();
        auto text = Files::ReadBytes(files[i]);
        r.info = text ? ReadSvgInfo(*text) : std::nullopt;
        if (!r.info)
            return;
        int w = std::max(1, static_cast<int>(std::lround(r.info->width * rasterScale)));
        int h = std::max(1, static_cast<int>(std::lround(r.info->height * rasterScale)));
        SDL_RWops* rw = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
        r.surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
        if (rw)
            SDL_RWclose(rw);
        if (!r.surface)
            r.error = IMG_GetError();
    };
    std::atomic<size_t> next{0};
    size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
    threads = std::min(threads, std::max<size_t>(1, files.size() / 4));
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t)
        pool.emplace_back([&] {
            for (size_t i; (i = next++) < files.size();)
                work(i);
        });
    for (size_t i; (i = next++) < files.size();)
        work(i);
    for (auto& t : pool)
        t.join();

    for (Raster& r : rasters) {
        if (!r.info) {
            Log::EngineError("Sprite has no readable size: " + name + "/" + r.name);
            continue;
        }
        if (!r.surface) {
            Log::EngineError("Sprite could not be rasterised: " + name + "/" + r.name + ": " + r.error);
            continue;
        }
        atlas->AddPicture(r.name, r.surface, {r.info->width, r.info->height}, *r.info);
        SDL_FreeSurface(r.surface);
    }
    atlas->Pack(renderer, pageSize);
    atlas->SetPixelsPerUnit(pixelsPerUnit);
    return atlas;
}

void Atlas::AddPicture(const std::string& spriteName, SDL_Surface* surface, Vec2 designSize, const SvgInfo& info)
{
    if (!surface)
        return;
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!copy)
        return;
    pending_.push_back({spriteName, copy, designSize, info});
}

bool Atlas::Pack(SDL_Renderer* renderer, int pageSize)
{
    // Shelf packing, tallest first: simple and tight enough for icon-sized pictures.
    std::vector<Pending*> order;
    for (auto& p : pending_)
        order.push_back(&p);
    std::stable_sort(order.begin(), order.end(), [](const Pending* a, const Pending* b) {
        return a->surface->h > b->surface->h;
    });

    struct Placed {
        Pending* picture;
        int page, x, y;
    };
    std::vector<Placed> placed;
    std::vector<std::pair<int, int>> pageExtent; // width, height in use
    int page = -1, shelfX = 0, shelfY = 0, shelfH = 0;
    for (Pending* p : order) {
        int w = p->surface->w + kPadding, h = p->surface->h + kPadding;
        if (w > pageSize || h > pageSize) {
            // Too large to share a page: it gets a page of its own.
            pageExtent.push_back({w, h});
            placed.push_back({p, static_cast<int>(pageExtent.size()) - 1, 0, 0});
            page = -1;
            continue;
        }
        // Pictures keep the padding on every side, the page's first row and column included:
        // the software renderer samples a texel past an edge that touches the page's border.
        if (page < 0 || shelfX + w > pageSize) {
            shelfY += shelfH;
            shelfX = kPadding;
            shelfH = 0;
        }
        if (page < 0 || shelfY + h > pageSize) {
            pageExtent.push_back({0, 0});
            page = static_cast<int>(pageExtent.size()) - 1;
            shelfX = shelfY = kPadding;
            shelfH = 0;
        }
        placed.push_back({p, page, shelfX, shelfY});
        shelfX += w;
        shelfH = std::max(shelfH, h);
        pageExtent[page].first = std::max(pageExtent[page].first, shelfX);
        pageExtent[page].second = std::max(pageExtent[page].second, shelfY + shelfH);
    }

    bool ok = true;
    size_t firstPage = pages_.size();
    for (size_t i = 0; i < pageExtent.size(); ++i) {
        auto [pw, ph] = pageExtent[i];
        SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, pw), std::max(1, ph), 32, SDL_PIXELFORMAT_RGBA32);
        if (!sheet) {
            ok = false;
            pages_.push_back(nullptr);
            continue;
        }
        SDL_FillRect(sheet, nullptr, 0);
        for (const Placed& pl : placed) {
            if (pl.page != static_cast<int>(i))
                continue;
            SDL_Rect dst{pl.x, pl.y, pl.picture->surface->w, pl.picture->surface->h};
            SDL_SetSurfaceBlendMode(pl.picture->surface, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(pl.picture->surface, nullptr, sheet, &dst);
        }
        auto texture = Texture::FromSurface(renderer, sheet);
        if (!texture)
            ok = false;
        pages_.push_back(std::move(texture));
        SDL_FreeSurface(sheet);
    }

    for (const Placed& pl : placed) {
        Sprite s;
        s.atlas = name_;
        s.name = pl.picture->name;
        s.texture = pages_[firstPage + pl.page].get();
        s.px = pl.x;
        s.py = pl.y;
        s.pw = pl.picture->surface->w;
        s.ph = pl.picture->surface->h;
        s.size = pl.picture->designSize;
        if (pl.picture->info.pivot)
            s.pivot = *pl.picture->info.pivot;
        s.borderLeft = pl.picture->info.border[0];
        s.borderBottom = pl.picture->info.border[1];
        s.borderRight = pl.picture->info.border[2];
        s.borderTop = pl.picture->info.border[3];
        sprites_[s.name] = s;
    }
    for (auto& p : pending_)
        SDL_FreeSurface(p.surface);
    pending_.clear();
    return ok;
}

const Sprite* Atlas::Find(const std::string& spriteName) const
{
    auto it = sprites_.find(spriteName);
    if (it != sprites_.end())
        return &it->second;
    if (reported_.insert(spriteName).second)
        Log::EngineError("Sprite missing: " + name_ + "/" + spriteName);
    return nullptr;
}

void Atlas::SetPixelsPerUnit(float pixelsPerUnit)
{
    if (pixelsPerUnit <= 0)
        return;
    for (auto& [name, sprite] : sprites_)
        sprite.pixelsPerUnit = pixelsPerUnit;
}

std::vector<std::string> Atlas::SpriteNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, sprite] : sprites_)
        names.push_back(name);
    return names;
}

void Atlas::LoadAll(SDL_Renderer* renderer, const std::string& root, float scale)
{
    namespace fs = std::filesystem;
    g_loadedScale = scale;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        Log::EngineError("Atlas folder missing: " + root);
        return;
    }
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(root, ec))
        if (entry.is_directory())
            folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    for (const auto& folder : folders)
        Register(LoadFolder(renderer, folder.filename().string(), folder.string(), scale));
}

Atlas* Atlas::Register(std::unique_ptr<Atlas> atlas)
{
    if (!atlas)
        return nullptr;
    Atlas* raw = atlas.get();
    MissingAtlases().erase(atlas->Name());
    Registry()[atlas->Name()] = std::move(atlas);
    return raw;
}

void Atlas::Unregister(const std::string& atlasName)
{
    Registry().erase(atlasName);
}

void Atlas::UnloadAll()
{
    Registry().clear();
    MissingAtlases().clear();
}

Atlas* Atlas::Get(const std::string& atlasName)
{
    auto it = Registry().find(atlasName);
    return it == Registry().end() ? nullptr : it->second.get();
}

const Sprite* Atlas::FindSprite(const std::string& atlasName, const std::string& spriteName)
{
    Atlas* atlas = Get(atlasName);
    if (!atlas) {
        if (MissingAtlases().insert(atlasName).second)
            Log::EngineError("Atlas missing: " + atlasName);
        return nullptr;
    }
    return atlas->Find(spriteName);
}

const Sprite* Atlas::FindSprite(const std::string& atlasSlashName)
{
    size_t slash = atlasSlashName.find('/');
    if (slash == std::string::npos) {
        Log::EngineError("Sprite name has no atlas: " + atlasSlashName);
        return nullptr;
    }
    return FindSprite(atlasSlashName.substr(0, slash), atlasSlashName.substr(slash + 1));
}

float Atlas::LoadedScale() { return g_loadedScale; }

} // namespace engine
