/*
 * Turns folders of SVG pictures into packed texture pages and hands out sprites that point into
 * them. LoadAll only notes the folders; the first Get of a name runs LoadFolder, which tries
 * ReadCache and otherwise rasterises on several threads, packs the pictures with PackPages and
 * writes the pages out for the next start. The registry, the folders still to load and the names
 * reported missing are shared by the static functions without a lock, so those calls must not
 * overlap. Sprites hold plain pointers to pages owned by their atlas, so dropping the atlas ends
 * them too.
 */
#include "engine/render/Atlas.h"

#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Device.h"
#include "engine/io/Files.h"
#include "engine/io/JsonText.h"
#include "engine/io/MappedFile.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string_view>
#include <thread>

namespace engine {

namespace {

// Clear pixels kept around each picture on a shared page. The packed size includes the gap on the
// right and bottom; the gap on the left and top comes from the neighbour before it or from the
// page's start at 2, 2.
constexpr int kPadding = 2;

std::map<std::string, std::unique_ptr<Atlas>>& Registry()
{
    static std::map<std::string, std::unique_ptr<Atlas>> registry;
    return registry;
}

// Folders named by LoadAll and not asked for yet.
struct Source {
    SDL_Renderer* renderer = nullptr;
    std::string folder;
    float scale = 1;
    std::filesystem::path cache;
};

std::map<std::string, Source>& Sources()
{
    static std::map<std::string, Source> sources;
    return sources;
}

// Names already logged as missing, so a lookup repeated each frame writes one line; a name leaves
// the set when LoadAll or Register supplies it.
std::set<std::string>& MissingAtlases()
{
    static std::set<std::string> missing;
    return missing;
}

float g_loadedScale = 1.0f;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The value of one attribute of a tag's text (name="value" or name='value'), or none.
std::optional<std::string> Attribute(std::string_view tag, std::string_view name)
{
    // Tries each place the name occurs until one stands at the start or after white space and is
    // followed by = and a quoted value; an unclosed quote moves the search on. Asked for width, a
    // tag with stroke-width="2" width="72" gives 72.
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        if (at > 0 && !IsSpace(tag[at - 1]))
            continue; // part of a longer name, such as stroke-width
        size_t i = at + name.size();
        while (i < tag.size() && IsSpace(tag[i]))
            ++i;
        if (i >= tag.size() || tag[i] != '=')
            continue;
        ++i;
        while (i < tag.size() && IsSpace(tag[i]))
            ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\''))
            continue;
        size_t close = tag.find(tag[i], i + 1);
        if (close == std::string_view::npos)
            continue;
        return std::string(tag.substr(i + 1, close - i - 1));
    }
    return std::nullopt;
}

std::vector<float> Numbers(const std::string& text)
{
    std::vector<float> out;
    std::string cleaned = text;
    // Commas and blanks both separate, so "0,0,72,48" and "0 0 72 48" give the same four numbers.
    // Reading stops at the first text that is not a number, so callers check the count.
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
    // Text without a number, zero, a negative size and a percentage give none, as they fix no size
    // in pixels; "100%" thus sends ReadSvgInfo to the viewBox.
    if (end == text.c_str() || v <= 0 || *end == '%')
        return std::nullopt;
    return v;
}

// Bumped whenever the cache file's layout or the packing changes.
constexpr std::uint32_t kCacheFormat = 4;
constexpr char kCacheMagic[4] = {'T', 'M', 'A', 'P'};

// The one colour of a rectangle of RGBA pixels, or none when two pixels differ.
std::optional<Color> PlainColour(const std::uint8_t* pixels, int pitch, int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return std::nullopt;
    const std::uint8_t* first = pixels + static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * 4;
    for (int row = 0; row < h; ++row) {
        const std::uint8_t* p = first + static_cast<size_t>(row) * pitch;
        for (int col = 0; col < w; ++col, p += 4)
            if (p[0] != first[0] || p[1] != first[1] || p[2] != first[2] || p[3] != first[3])
                return std::nullopt;
    }
    return Color{first[0] / 255.0f, first[1] / 255.0f, first[2] / 255.0f, first[3] / 255.0f};
}

// The largest rectangle of fully opaque pixels within a rectangle of RGBA pixels, in the
// pixels' own coordinates; empty when none. Each row grows a histogram of opaque runs upward,
// whose largest rectangle a stack finds in one pass.
SDL_Rect OpaqueRectangle(const std::uint8_t* pixels, int pitch, int x, int y, int w, int h)
{
    SDL_Rect best{x, y, 0, 0};
    if (w <= 0 || h <= 0)
        return best;
    // heights[col] counts the opaque pixels that end at this row, and the stack holds columns of
    // rising height. A column no higher than the one on top closes that one's rectangle: for
    // heights 3, 3, 1 the drop at column 2 closes height 3 over columns 0 and 1, area 6.
    std::vector<int> heights(static_cast<size_t>(w), 0), stack;
    long long bestArea = 0;
    for (int row = 0; row < h; ++row) {
        const std::uint8_t* p = pixels + static_cast<size_t>(y + row) * pitch + static_cast<size_t>(x) * 4;
        for (int col = 0; col < w; ++col)
            heights[static_cast<size_t>(col)] = p[col * 4 + 3] == 255 ? heights[static_cast<size_t>(col)] + 1 : 0;
        stack.clear();
        // One step past the last column acts as height 0 and closes what is still open. The index
        // w it pushes is never looked up, as the stack is cleared for the next row.
        for (int col = 0; col <= w; ++col) {
            const int height = col < w ? heights[static_cast<size_t>(col)] : 0;
            while (!stack.empty() && heights[static_cast<size_t>(stack.back())] >= height) {
                const int tall = heights[static_cast<size_t>(stack.back())];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const long long area = static_cast<long long>(tall) * (col - left);
                if (area > bestArea) {
                    bestArea = area;
                    best = {x + left, y + row - tall + 1, col - left, tall};
                }
            }
            stack.push_back(col);
        }
    }
    return best;
}

// Tells each page where its pictures are opaque, for the renderer to skip what they hide.
void MarkOpaque(const std::map<std::string, Sprite>& sprites, const std::vector<std::unique_ptr<Texture>>& pages)
{
    for (const auto& page : pages) {
        if (!page)
            continue;
        // Sprites are matched to pages by texture pointer, so both must be final before this runs.
        // Areas under 256 pixels are left out: 16 by 16 counts, 15 by 17 does not.
        std::vector<SDL_Rect> areas;
        for (const auto& [name, sp] : sprites)
            if (sp.texture == page.get() && sp.opaqueW * sp.opaqueH >= 256)
                areas.push_back({sp.opaqueX, sp.opaqueY, sp.opaqueW, sp.opaqueH});
        page->SetOpaqueAreas(std::move(areas));
    }
}

// A 64-bit hash eight bytes at a time: fast enough for page pixels, good enough to notice
// a changed picture or a damaged file (nothing here needs to resist tampering).
std::uint64_t Hash(std::string_view bytes, std::uint64_t h = 0x9e3779b97f4a7c15ull)
{
    constexpr std::uint64_t kMul = 0xff51afd7ed558ccdull;
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, bytes.data() + i, 8);
        h = (h ^ w) * kMul;
        h ^= h >> 32;
    }
    // Starting from the length keeps an empty input apart from a single zero byte: their tails are
    // 0 and 256.
    std::uint64_t tail = bytes.size();
    for (; i < bytes.size(); ++i)
        tail = (tail << 8) | static_cast<unsigned char>(bytes[i]);
    h = (h ^ tail) * kMul;
    return h ^ (h >> 29);
}

// Appends plain values to a byte string and reads them back with bounds checks.
struct ByteWriter {
    std::string out;
    template <class T>
    void Put(const T& v)
    {
        // Stores the value's memory as it is, in the machine's own byte order, so T must be a
        // plain type without padding, whose stray bytes would end up in the key.
        out.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    void PutText(const std::string& text)
    {
        // The length goes first so that neighbouring texts cannot run together: "ab", "c" and "a",
        // "bc" give different bytes.
        Put(static_cast<std::uint32_t>(text.size()));
        out += text;
    }
};

struct ByteReader {
    std::string_view in;
    size_t at = 0;
    bool ok = true;
    template <class T>
    T Get()
    {
        T v{};
        // at never passes the end, so the subtraction cannot wrap. A failed read clears ok for
        // good and later reads give zeros, which lets callers check once after a group of reads.
        if (!ok || in.size() - at < sizeof v) {
            ok = false;
            return v;
        }
        std::memcpy(&v, in.data() + at, sizeof v);
        at += sizeof v;
        return v;
    }
    std::string_view Take(size_t n)
    {
        if (!ok || in.size() - at < n) {
            ok = false;
            return {};
        }
        std::string_view part = in.substr(at, n);
        at += n;
        return part;
    }
};

} // namespace

// The pixels of one packed page (RGBA, rows without gaps), shared with its deferred texture
// until the cache is written.
struct Atlas::CachedPage {
    std::shared_ptr<SDL_Surface> sheet;
    std::string_view Pixels() const
    {
        // Holds only for a sheet whose pitch is exactly w * 4, which PackPages checks before it
        // keeps one.
        return {static_cast<const char*>(sheet->pixels), static_cast<size_t>(sheet->w) * sheet->h * 4};
    }
};

Atlas::Atlas(std::string name) : m_name(std::move(name)) {}

Atlas::~Atlas()
{
    for (auto& p : m_pending)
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
    std::string_view tag = std::string_view(svgText).substr(start + 4, end - start - 4);

    SvgInfo info;
    auto w = Attribute(tag, "width");
    auto h = Attribute(tag, "height");
    if (w && h) {
        info.width = Length(*w).value_or(0);
        info.height = Length(*h).value_or(0);
    }
    // A missing, relative or unreadable width or height falls back to the viewBox, whose last two
    // numbers are the size: "0 0 72 48" gives 72 by 48.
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
    // A border counts only with all four numbers, in the order left, bottom, right, top; otherwise
    // the default stays.
    if (auto border = Attribute(tag, "data-border")) {
        auto n = Numbers(*border);
        if (n.size() == 4)
            std::copy(n.begin(), n.end(), info.border);
    }
    return info;
}

std::unique_ptr<Atlas> Atlas::LoadFolder(SDL_Renderer* renderer, const std::string& name,
                                         const std::string& folder, float scale, int pageSize,
                                         const std::filesystem::path& cacheFolder)
{
    namespace fs = std::filesystem;
    // The result is never null: a missing folder gives an empty atlas, and Find then reports the
    // sprites asked of it.
    auto atlas = std::make_unique<Atlas>(name);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        Log::EngineError("Atlas folder missing: " + folder);
        return atlas;
    }
    // A folder may say how many design pixels make one world unit (board pictures do).
    float pixelsPerUnit = 100.0f;
    if (auto settings = Files::ReadBytes(fs::path(folder) / "atlas.json", 64u << 10)) {
        std::string fault;
        auto json = JsonText::Parse(*settings, fault).value_or(nlohmann::json());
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
    // Directory order is not fixed; sorting gives the same key and the same packing on every run.
    std::sort(files.begin(), files.end());

    // The documents are small; reading them all first gives the cache its key.
    std::vector<std::optional<std::string>> texts(files.size());
    for (size_t i = 0; i < files.size(); ++i)
        texts[i] = Files::ReadBytes(files[i]);
    std::filesystem::path cacheFile;
    std::uint64_t key = 0;
    if (!cacheFolder.empty()) {
        // The key covers what shapes the pages: the cache format, the app and SDL_image versions,
        // the scale, page size and pixels per unit, and each file's name and text. A change in one
        // of them leads to another file name, so pages made before it are not picked up.
        ByteWriter id;
        id.Put(kCacheFormat);
        id.PutText(AppInfo::Version());
        SDL_version image = *IMG_Linked_Version();
        id.Put(image);
        id.Put(scale);
        id.Put(pageSize);
        id.Put(pixelsPerUnit);
        for (size_t i = 0; i < files.size(); ++i) {
            id.PutText(files[i].filename().string());
            id.PutText(texts[i].value_or(std::string()));
        }
        key = Hash(id.out);
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(key));
        cacheFile = cacheFolder / ("atlas-" + name + "-" + hex + ".pages");
        // A hit skips rasterising. Pixels per unit is not stored in the cache, so it is set on the
        // sprites afterwards, as on the other ways out below.
        if (atlas->ReadCache(renderer, cacheFile, key)) {
            atlas->SetPixelsPerUnit(pixelsPerUnit);
            return atlas;
        }
    }

    // Rasterising is the slow part of start-up and each picture stands alone: spread it over threads.
    struct Raster {
        std::string name;
        std::optional<SvgInfo> info;
        SDL_Surface* surface = nullptr;
        std::string error;
    };
    std::vector<Raster> rasters(files.size());
    auto work = [&](size_t i) {
        // Each index is claimed once through the atomic counter and writes only its own slot, so
        // the workers need no lock.
        Raster& r = rasters[i];
        r.name = files[i].stem().string();
        const auto& text = texts[i];
        r.info = text ? ReadSvgInfo(*text) : std::nullopt;
        if (!r.info)
            return;
        // At scale 2 and 200 pixels per unit rasterScale is 1, so a picture 72 wide gets 72
        // pixels; at 100 per unit it gets 144. Tiny pictures still get one pixel.
        int w = std::max(1, static_cast<int>(std::lround(r.info->width * rasterScale)));
        int h = std::max(1, static_cast<int>(std::lround(r.info->height * rasterScale)));
        SDL_RWops* rw = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
        r.surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
        if (rw)
            SDL_RWclose(rw);
        // SDL keeps its error text per thread, so it is copied here, on the worker that failed.
        if (!r.surface)
            r.error = IMG_GetError();
    };
    std::atomic<size_t> next{0};
    // hardware_concurrency may return 0, hence the lower bound. Fewer than eight files stay on the
    // calling thread; 12 files use at most 3 threads and 32 or more at most 8, the caller counted
    // among them.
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
    // The workers read these texts in place, so they may go only after the join.
    texts.clear();

    for (Raster& r : rasters) {
        if (!r.info) {
            Log::EngineError("Sprite has no readable size: " + name + "/" + r.name);
            continue;
        }
        if (!r.surface) {
            Log::EngineError("Sprite could not be rasterised: " + name + "/" + r.name + ": " + r.error);
            continue;
        }
        // Pictures are added in file order on this one thread, as AddPicture appends to a shared
        // list. It takes a copy, so the raster is freed here.
        atlas->AddPicture(r.name, r.surface, {r.info->width, r.info->height}, *r.info);
        SDL_FreeSurface(r.surface);
    }
    std::vector<CachedPage> pages;
    bool packed = atlas->PackPages(renderer, pageSize, cacheFile.empty() ? nullptr : &pages);
    atlas->SetPixelsPerUnit(pixelsPerUnit);
    // The pictures were spread over the rasterising threads' heaps: hand back what they left.
    struct ReleaseOnReturn {
        ~ReleaseOnReturn() { Memory::ReleaseFreed(); }
    } release;
    // A page whose sheet had row gaps is not kept, so a differing count means the set is
    // incomplete and nothing is written. A failure here just returns the atlas packed in memory.
    if (packed && !cacheFile.empty() && pages.size() == atlas->PageCount() &&
        atlas->WriteCache(cacheFile, key, pages)) {
        // Read back as a warm start would, so pages nothing draws leave memory now too.
        pages.clear();
        // This second atlas draws from the mapped file; returning it destroys the first one, along
        // with the page pixels its textures still hold.
        auto cached = std::make_unique<Atlas>(name);
        if (cached->ReadCache(renderer, cacheFile, key)) {
            cached->SetPixelsPerUnit(pixelsPerUnit);
            return cached;
        }
    }
    return atlas;
}

bool Atlas::WriteCache(const std::filesystem::path& path, std::uint64_t key, const std::vector<CachedPage>& pages) const
{
    namespace fs = std::filesystem;
    if (!Files::CreateFolders(path.parent_path()))
        return false;
    // The order is magic, format, key, both counts, page sizes, sprites, pixels, check. ReadCache
    // takes the fields in this same order, so the two functions change together, with kCacheFormat
    // raised.
    ByteWriter w;
    w.out.append(kCacheMagic, sizeof kCacheMagic);
    w.Put(kCacheFormat);
    w.Put(key);
    w.Put(static_cast<std::uint32_t>(pages.size()));
    w.Put(static_cast<std::uint32_t>(m_sprites.size()));
    for (const CachedPage& p : pages) {
        w.Put(static_cast<std::int32_t>(p.sheet->w));
        w.Put(static_cast<std::int32_t>(p.sheet->h));
    }
    // Sprites go out in the map's name order, which ReadCache relies on to pair its list of page
    // numbers with its own map.
    for (const auto& [spriteName, sp] : m_sprites) {
        const Texture* texture = sp.texture;
        auto page = std::find_if(m_pages.begin(), m_pages.end(), [texture](auto& t) { return t.get() == texture; });
        w.PutText(spriteName);
        w.Put(static_cast<std::int32_t>(page - m_pages.begin()));
        for (int v : {sp.px, sp.py, sp.pw, sp.ph, sp.opaqueX, sp.opaqueY, sp.opaqueW, sp.opaqueH})
            w.Put(static_cast<std::int32_t>(v));
        for (float v : {sp.size.x, sp.size.y, sp.pivot.x, sp.pivot.y, sp.borderLeft, sp.borderBottom, sp.borderRight, sp.borderTop})
            w.Put(v);
    }
    // The header, then each page's pixels as they are, then a check over all of it.
    std::vector<std::string_view> pieces{w.out};
    // pieces only views w.out, the sheets and trailer.out, so none of them may change before
    // WriteAtomic is done.
    std::uint64_t check = Hash(w.out);
    for (const CachedPage& p : pages) {
        pieces.push_back(p.Pixels());
        // Each page is hashed on its own with the previous result as seed. As Hash mixes in the
        // length of each piece, the reader must split the bytes at the same points to reach the
        // same value.
        check = Hash(p.Pixels(), check);
    }
    ByteWriter trailer;
    trailer.Put(check);
    pieces.push_back(trailer.out);
    // Pages of the same atlas made for other pictures or scales are stale now.
    const std::string prefix = "atlas-" + m_name + "-";
    for (const std::string& entry : Files::List(path.parent_path()))
        if (entry.starts_with(prefix) && entry != path.filename().string())
            Files::Remove(path.parent_path() / entry);
    if (!Files::WriteAtomic(path, pieces)) {
        Log::EngineError("Atlas pages not cached: " + path.string());
        return false;
    }
    return true;
}

bool Atlas::ReadCache(SDL_Renderer* renderer, const std::filesystem::path& path, std::uint64_t key)
{
    // Mapped rather than read: each page goes from the file straight into its texture, and
    // only when something on it is first drawn.
    auto mapping = std::make_shared<const MappedFile>(path);
    const MappedFile& file = *mapping;
    auto damaged = [&] {
        Log::EngineError("Atlas cache damaged, rasterising again: " + path.string());
        return false;
    };
    // No file is the normal cold start and stays silent; a file that exists but cannot be mapped
    // is logged.
    if (!file.Valid())
        return Files::Exists(path) ? damaged() : false;
    std::string_view all = file.Bytes();
    if (all.size() < sizeof kCacheMagic + sizeof(std::uint64_t))
        return damaged();
    // The check sits in the last eight bytes and is left out of the reader's range, so r ends
    // exactly where the pixels do.
    std::uint64_t stored;
    std::memcpy(&stored, all.data() + all.size() - sizeof stored, sizeof stored);
    ByteReader r{all.substr(0, all.size() - sizeof stored)};
    if (r.Take(sizeof kCacheMagic) != std::string_view(kCacheMagic, sizeof kCacheMagic) ||
        r.Get<std::uint32_t>() != kCacheFormat || r.Get<std::uint64_t>() != key)
        return damaged();
    const std::uint32_t pageCount = r.Get<std::uint32_t>(), spriteCount = r.Get<std::uint32_t>();
    std::vector<std::pair<int, int>> sizes;
    for (std::uint32_t i = 0; r.ok && i < pageCount; ++i) {
        int w = r.Get<std::int32_t>(), h = r.Get<std::int32_t>();
        // With sides up to 16384 a page takes at most 1 GiB, so the byte counts worked out below
        // stay in range.
        if (w <= 0 || h <= 0 || w > 16384 || h > 16384)
            return damaged();
        sizes.push_back({w, h});
    }
    std::map<std::string, Sprite> sprites;
    std::vector<int> spritePage;
    for (std::uint32_t i = 0; r.ok && i < spriteCount; ++i) {
        Sprite sp;
        sp.atlas = m_name;
        sp.name = std::string(r.Take(r.Get<std::uint32_t>()));
        int page = r.Get<std::int32_t>();
        sp.px = r.Get<std::int32_t>();
        sp.py = r.Get<std::int32_t>();
        sp.pw = r.Get<std::int32_t>();
        sp.ph = r.Get<std::int32_t>();
        sp.opaqueX = r.Get<std::int32_t>();
        sp.opaqueY = r.Get<std::int32_t>();
        sp.opaqueW = r.Get<std::int32_t>();
        sp.opaqueH = r.Get<std::int32_t>();
        for (float* v : {&sp.size.x, &sp.size.y, &sp.pivot.x, &sp.pivot.y, &sp.borderLeft, &sp.borderBottom, &sp.borderRight, &sp.borderTop})
            *v = r.Get<float>();
        // The sprite must lie within its page and its opaque area within the sprite, since
        // PlainColour reads pixels at these positions further down. A record cut off before its
        // size reads as width 0 and is refused here.
        if (page < 0 || page >= static_cast<int>(pageCount) || sp.px < 0 || sp.py < 0 || sp.pw <= 0 || sp.ph <= 0 ||
            sp.px + sp.pw > sizes[page].first || sp.py + sp.ph > sizes[page].second || sp.opaqueW < 0 || sp.opaqueH < 0 ||
            (sp.opaqueW > 0 && (sp.opaqueX < sp.px || sp.opaqueY < sp.py || sp.opaqueX + sp.opaqueW > sp.px + sp.pw ||
                                sp.opaqueY + sp.opaqueH > sp.py + sp.ph)))
            return damaged();
        spritePage.push_back(page);
        sprites[sp.name] = sp;
    }
    std::uint64_t check = Hash(r.in.substr(0, r.at));
    std::vector<std::string_view> pixels;
    for (auto [w, h] : sizes) {
        pixels.push_back(r.Take(static_cast<size_t>(w) * static_cast<size_t>(h) * 4));
        check = Hash(pixels.back(), check);
    }
    // The reader must end exactly at the last pixel. Repeated sprite names would leave the map
    // smaller than the count and upset the pairing with spritePage.
    if (!r.ok || r.at != r.in.size() || sprites.size() != spriteCount || check != stored)
        return damaged();

    std::vector<std::unique_ptr<Texture>> pages;
    for (size_t i = 0; i < sizes.size(); ++i) {
        // The page is a view into the mapping. The callback's copy of the shared pointer keeps the
        // file mapped for as long as a texture holds that callback.
        const std::string_view page = pixels[i];
        auto texture = Texture::Deferred(renderer, sizes[i].first, sizes[i].second, page.data(),
                                         [mapping, page] { mapping->Release(page); }, true);
        if (!texture)
            return false;
        pages.push_back(std::move(texture));
    }
    size_t k = 0;
    for (auto& [spriteName, sp] : sprites) {
        const int page = spritePage[k++];
        sp.texture = pages[page].get();
        // The plain colour is not stored in the file, so it is worked out again from the mapped
        // pixels.
        sp.plain = PlainColour(reinterpret_cast<const std::uint8_t*>(pixels[page].data()), sizes[page].first * 4, sp.px,
                               sp.py, sp.pw, sp.ph);
    }
    // The checks above read every page; until a page is drawn it need not stay in memory.
    file.Release(all);
    MarkOpaque(sprites, pages);
    // The atlas is filled only after the last step that can return false, so a refused cache
    // leaves it as it was and LoadFolder can pack into it.
    for (auto& page : pages)
        m_pages.push_back(std::move(page));
    m_sprites = std::move(sprites);
    return true;
}

void Atlas::AddPicture(const std::string& spriteName, SDL_Surface* surface, Vec2 designSize, const SvgInfo& info)
{
    if (!surface)
        return;
    // RGBA32 fixes the byte order as red, green, blue, alpha, which PlainColour and
    // OpaqueRectangle index directly. The copy belongs to the atlas; the caller keeps its own
    // surface.
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!copy)
        return;
    m_pending.push_back({spriteName, copy, designSize, info});
}

bool Atlas::Pack(SDL_Renderer* renderer, int pageSize)
{
    return PackPages(renderer, pageSize, nullptr);
}

bool Atlas::PackPages(SDL_Renderer* renderer, int pageSize, std::vector<CachedPage>* keep)
{
    // Shelf packing, tallest first within each group of names sharing a prefix ("title_",
    // "map_"): one screen's pictures then share few pages, and pages are uploaded only once
    // something on them is drawn.
    auto group = [](const std::string& name) { return std::string_view(name).substr(0, name.find('_')); };
    std::vector<Pending*> order;
    for (auto& p : m_pending)
        order.push_back(&p);
    // "map_tree" belongs to the group "map"; a name without an underscore is its own group. The
    // stable sort keeps pictures of equal height in the order they were added, so the same input
    // packs the same way.
    std::stable_sort(order.begin(), order.end(), [&](const Pending* a, const Pending* b) {
        const std::string_view ga = group(a->name), gb = group(b->name);
        return ga != gb ? ga < gb : a->surface->h > b->surface->h;
    });

    struct Placed {
        Pending* picture;
        int page, x, y;
    };
    std::vector<Placed> placed;
    std::vector<std::pair<int, int>> pageExtent; // width, height in use
    // The open page's skyline: the height in use along x, as runs {x, top, width}. Each
    // picture goes where it sits lowest (then leftmost); one that fits nowhere opens a page.
    struct Run {
        int x, top, width;
    };
    std::vector<Run> skyline;
    int page = -1;
    // A picture must clear the highest run it spans. Over the runs {2, 52, 40} and {42, 2, 982},
    // one 60 wide would sit at y 52 from x 2 but at y 2 from x 42, so the second place wins. Runs
    // are sorted by x, so the first that overflows the page ends the search.
    auto lowest = [&](int w, int h, int& bestX, int& bestY) {
        bestY = std::numeric_limits<int>::max();
        for (size_t i = 0; i < skyline.size(); ++i) {
            const int x = skyline[i].x;
            if (x + w > pageSize)
                break;
            int y = 0;
            for (size_t j = i; j < skyline.size() && skyline[j].x < x + w; ++j)
                y = std::max(y, skyline[j].top);
            if (y + h <= pageSize && y < bestY) {
                bestY = y;
                bestX = x;
            }
        }
        return bestY != std::numeric_limits<int>::max();
    };
    // Gives the stretch under the picture its new top and trims runs it covers in part: width 40
    // with top 52 on {2, 2, 1022} leaves {2, 52, 40} and {42, 2, 982}. A gap left below the
    // picture is given up.
    auto occupy = [&](int x, int top, int w) {
        std::vector<Run> next;
        for (const Run& r : skyline) {
            if (r.x + r.width <= x || r.x >= x + w) {
                next.push_back(r);
                continue;
            }
            if (r.x < x)
                next.push_back({r.x, r.top, x - r.x});
            if (r.x + r.width > x + w)
                next.push_back({x + w, r.top, r.x + r.width - (x + w)});
        }
        next.push_back({x, top, w});
        std::sort(next.begin(), next.end(), [](const Run& a, const Run& b) { return a.x < b.x; });
        skyline.clear();
        // Joining neighbours of equal height keeps the list short without changing the outline
        // that lowest measures.
        for (const Run& r : next) {
            if (!skyline.empty() && skyline.back().top == r.top)
                skyline.back().width += r.width;
            else
                skyline.push_back(r);
        }
    };
    for (Pending* p : order) {
        int w = p->surface->w + kPadding, h = p->surface->h + kPadding;
        // With a page of 1024, a picture 1020 wide makes w 1022 and just fits; one of 1021 does
        // not. The shared page stays open for the pictures that follow.
        if (w + kPadding > pageSize || h + kPadding > pageSize) {
            // Too large to share a page: it gets a page of its own.
            pageExtent.push_back({w, h});
            placed.push_back({p, static_cast<int>(pageExtent.size()) - 1, 0, 0});
            continue;
        }
        // Pictures keep the padding on every side, the page's first row and column included:
        // the software renderer samples a texel past an edge that touches the page's border.
        int x = 0, y = 0;
        if (page < 0 || !lowest(w, h, x, y)) {
            pageExtent.push_back({0, 0});
            page = static_cast<int>(pageExtent.size()) - 1;
            skyline = {{kPadding, kPadding, pageSize - kPadding}};
            // This finds a place: the size check above leaves w and h at most pageSize minus the
            // padding, and the fresh skyline starts at the padding.
            lowest(w, h, x, y);
        }
        placed.push_back({p, page, x, y});
        occupy(x, y + h, w);
        // The sheet is made only as large as its pictures reach, so a sparsely filled last page
        // stays small.
        pageExtent[page].first = std::max(pageExtent[page].first, x + w);
        pageExtent[page].second = std::max(pageExtent[page].second, y + h);
    }

    // Each picture makes its sprite and goes as soon as its page holds it: a cold start then
    // keeps the pictures and their pages together only one page at a time.
    auto makeSprites = [&](size_t pageIndex, Texture* texture) {
        for (const Placed& pl : placed) {
            if (pl.page != static_cast<int>(pageIndex))
                continue;
            Sprite s;
            s.atlas = m_name;
            s.name = pl.picture->name;
            s.texture = texture;
            s.px = pl.x;
            s.py = pl.y;
            s.pw = pl.picture->surface->w;
            s.ph = pl.picture->surface->h;
            // The fields above are in page pixels, while size stays in design pixels, so the
            // raster scale does not alter it.
            s.size = pl.picture->designSize;
            if (pl.picture->info.pivot)
                s.pivot = *pl.picture->info.pivot;
            s.borderLeft = pl.picture->info.border[0];
            s.borderBottom = pl.picture->info.border[1];
            s.borderRight = pl.picture->info.border[2];
            s.borderTop = pl.picture->info.border[3];
            SDL_Surface* picture = pl.picture->surface;
            if (SDL_LockSurface(picture) == 0) {
                s.plain = PlainColour(static_cast<const std::uint8_t*>(picture->pixels), picture->pitch, 0, 0, picture->w, picture->h);
                const SDL_Rect opaque =
                    OpaqueRectangle(static_cast<const std::uint8_t*>(picture->pixels), picture->pitch, 0, 0, picture->w, picture->h);
                if (opaque.w > 0 && opaque.h > 0) {
                    // The rectangle was found in the picture's own coordinates; adding pl.x and
                    // pl.y moves it to the page's.
                    s.opaqueX = pl.x + opaque.x;
                    s.opaqueY = pl.y + opaque.y;
                    s.opaqueW = opaque.w;
                    s.opaqueH = opaque.h;
                }
                SDL_UnlockSurface(picture);
            }
            m_sprites[s.name] = s;
            SDL_FreeSurface(picture);
            // Cleared so that the final loop over m_pending does not free it again;
            // SDL_FreeSurface ignores null.
            pl.picture->surface = nullptr;
        }
    };

    bool ok = true;
    for (size_t i = 0; i < pageExtent.size(); ++i) {
        auto [pw, ph] = pageExtent[i];
        SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, pw), std::max(1, ph), 32, SDL_PIXELFORMAT_RGBA32);
        if (!sheet) {
            ok = false;
            // The empty slot keeps page indexes in step with pageExtent. Its sprites are still
            // made, without a texture, so their names are found.
            m_pages.push_back(nullptr);
            makeSprites(i, nullptr);
            continue;
        }
        SDL_FillRect(sheet, nullptr, 0);
        for (const Placed& pl : placed) {
            if (pl.page != static_cast<int>(i))
                continue;
            SDL_Rect dst{pl.x, pl.y, pl.picture->surface->w, pl.picture->surface->h};
            // Without blending, the picture's alpha is copied as it is rather than mixed with the
            // clear sheet.
            SDL_SetSurfaceBlendMode(pl.picture->surface, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(pl.picture->surface, nullptr, sheet, &dst);
        }
        // Rows of 32-bit pixels have no gaps: the sheet is both what its texture uploads when
        // first drawn (then it goes, so the pixels are kept once) and what the cache writes.
        std::unique_ptr<Texture> texture;
        if (sheet->pitch == sheet->w * 4) {
            // The sheet lives until both the texture's callback and the kept page let go, so the
            // cache can still read it if the texture drops its share first.
            std::shared_ptr<SDL_Surface> shared(sheet, SDL_FreeSurface);
            texture = Texture::Deferred(renderer, sheet->w, sheet->h, sheet->pixels, [shared]() mutable { shared.reset(); }, false);
            if (keep)
                keep->push_back({shared});
        } else {
            texture = Texture::FromSurface(renderer, sheet);
            SDL_FreeSurface(sheet);
        }
        if (!texture)
            ok = false;
        m_pages.push_back(std::move(texture));
        // Has to follow the blit, as it frees the pictures just copied.
        makeSprites(i, m_pages.back().get());
    }

    MarkOpaque(m_sprites, m_pages);
    for (auto& p : m_pending)
        SDL_FreeSurface(p.surface);
    m_pending.clear();
    return ok;
}

const Sprite* Atlas::Find(const std::string& spriteName) const
{
    auto it = m_sprites.find(spriteName);
    if (it != m_sprites.end())
        return &it->second;
    // insert tells whether the name is new, so each missing sprite is logged once per atlas.
    if (m_reported.insert(spriteName).second)
        Log::EngineError("Sprite missing: " + m_name + "/" + spriteName);
    return nullptr;
}

void Atlas::SetPixelsPerUnit(float pixelsPerUnit)
{
    if (pixelsPerUnit <= 0)
        return;
    // Touches only the sprites present now, so it has to follow packing or a cache read.
    for (auto& [name, sprite] : m_sprites)
        sprite.pixelsPerUnit = pixelsPerUnit;
}

std::vector<std::string> Atlas::SpriteNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, sprite] : m_sprites)
        names.push_back(name);
    return names;
}

std::filesystem::path Atlas::DefaultCacheFolder()
{
    return Device::CacheFolder();
}

void Atlas::LoadAll(SDL_Renderer* renderer, const std::string& root, float scale, const std::filesystem::path& cacheFolder)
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
    for (const auto& folder : folders) {
        const std::string name = folder.filename().string();
        // An atlas already loaded under this name is dropped, and with it the sprites handed out
        // from it; the next Get loads it from the new folder at the new scale.
        Registry().erase(name);
        MissingAtlases().erase(name);
        Sources()[name] = {renderer, folder.string(), scale, cacheFolder};
    }
}

Atlas* Atlas::Register(std::unique_ptr<Atlas> atlas)
{
    if (!atlas)
        return nullptr;
    Atlas* raw = atlas.get();
    // The registry takes ownership and destroys an atlas held before under the same name. The name
    // also leaves the waiting folders and the missing set.
    MissingAtlases().erase(atlas->Name());
    Sources().erase(atlas->Name());
    Registry()[atlas->Name()] = std::move(atlas);
    return raw;
}

void Atlas::Unregister(const std::string& atlasName)
{
    Registry().erase(atlasName);
    Sources().erase(atlasName);
}

void Atlas::UnloadAll()
{
    Registry().clear();
    Sources().clear();
    MissingAtlases().clear();
}

void Atlas::ReleaseIdlePages()
{
    // Walks loaded atlases only, so a waiting folder is not loaded by this. Pages that could not
    // be made are null and skipped.
    for (auto& [name, atlas] : Registry())
        for (auto& page : atlas->m_pages)
            if (page && !page->TakeUsed())
                page->Evict();
}

Atlas* Atlas::Get(const std::string& atlasName)
{
    auto it = Registry().find(atlasName);
    if (it != Registry().end())
        return it->second.get();
    auto source = Sources().find(atlasName);
    if (source == Sources().end())
        return nullptr;
    // Copied first because erasing the entry destroys it. The load runs within this call, so the
    // first lookup of an atlas bears its whole cost.
    const Source s = source->second;
    Sources().erase(source);
    return Register(LoadFolder(s.renderer, atlasName, s.folder, s.scale, DefaultPageSize, s.cache));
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
    // The first slash splits, so "ui/icons/ok" looks for the sprite "icons/ok" in the atlas "ui".
    size_t slash = atlasSlashName.find('/');
    if (slash == std::string::npos) {
        Log::EngineError("Sprite name has no atlas: " + atlasSlashName);
        return nullptr;
    }
    return FindSprite(atlasSlashName.substr(0, slash), atlasSlashName.substr(slash + 1));
}

float Atlas::LoadedScale() { return g_loadedScale; }

} // namespace engine
