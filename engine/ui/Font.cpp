/*
 * Keeps one font face open at several sizes, so text can be measured and drawn without emptying
 * glyph caches. OpenFile and OpenBytes first open a small probe instance, which answers name and
 * glyph questions and is never handed out by At. At serves the sized instances from a map and,
 * once a width's quota is full, resizes the least recently used one. ReleaseIdleSizes relies on
 * the use counter that At advances.
 */
#include "engine/ui/Font.h"

#include "engine/ui/FontLibrary.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

constexpr int kProbeSize = 16;
// Faces past this size keep one instance per outline width.
constexpr std::size_t kLargeFace = 4u << 20;
constexpr std::size_t kSmallFaceSizes = 4;

}  // namespace

Font::~Font()
{
    // The probe is a raw pointer and needs closing by hand. Instances opened from memory still
    // read m_bytes, which outlives this body.
    m_sized.clear();
    if (m_probe) TTF_CloseFont(m_probe);
}

std::unique_ptr<Font> Font::OpenFile(const std::string& path, int faceIndex)
{
    FontLibrary::EnsureInit();
    std::unique_ptr<Font> font(new Font());
    font->m_path = path;
    font->m_index = faceIndex;
    font->m_source = path + "#" + std::to_string(faceIndex);
    font->m_probe = font->Open(kProbeSize);
    if (!font->m_probe) return nullptr;
    const char* family = TTF_FontFaceFamilyName(font->m_probe);
    const char* style = TTF_FontFaceStyleName(font->m_probe);
    font->m_family = family ? family : "";
    font->m_bold = style && std::string(style).find("Bold") != std::string::npos;
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path, error);
    // A file whose size cannot be read counts as large, so it keeps one instance per outline
    // width.
    font->KeepSizesFor(error ? kLargeFace + 1 : static_cast<std::size_t>(bytes));
    return font;
}

std::unique_ptr<Font> Font::OpenBytes(std::string bytes, int faceIndex, const std::string& source)
{
    FontLibrary::EnsureInit();
    std::unique_ptr<Font> font(new Font());
    // The bytes must be in the font before Open runs, because the opened faces read from m_bytes
    // without copying it.
    font->m_bytes = std::move(bytes);
    font->m_index = faceIndex;
    font->m_source = source.empty() ? std::string("<memory>") : source;
    font->m_probe = font->Open(kProbeSize);
    if (!font->m_probe) return nullptr;
    const char* family = TTF_FontFaceFamilyName(font->m_probe);
    const char* style = TTF_FontFaceStyleName(font->m_probe);
    font->m_family = family ? family : "";
    font->m_bold = style && std::string(style).find("Bold") != std::string::npos;
    font->KeepSizesFor(font->m_bytes.size());
    return font;
}

void Font::KeepSizesFor(std::size_t faceBytes) { m_sizesKept = faceBytes > kLargeFace ? 1 : kSmallFaceSizes; }

TTF_Font* Font::Open(int pixelSize) const
{
    TTF_Font* f = nullptr;
    if (!m_bytes.empty()) {
        SDL_RWops* rw = SDL_RWFromConstMem(m_bytes.data(), static_cast<int>(m_bytes.size()));
        // The 1 hands rw to SDL_ttf, which closes it with the font.
        if (rw) f = TTF_OpenFontIndexRW(rw, 1, pixelSize, m_index);
    } else if (!m_path.empty()) {
        f = TTF_OpenFontIndex(m_path.c_str(), pixelSize, m_index);
    }
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    return f;
}

bool Font::HasGlyph(char32_t c) const
{
    if (c == '\n' || c == '\r') return true;
    return m_probe && TTF_GlyphIsProvided32(m_probe, static_cast<Uint32>(c)) != 0;
}

TTF_Font* Font::At(int pixelSize, int outline) const
{
    pixelSize = std::clamp(pixelSize, 1, 512);
    outline = std::max(outline, 0);
    const std::pair<int, int> key{outline, pixelSize};
    auto it = m_sized.find(key);
    if (it == m_sized.end()) {
        // Past the sizes kept for this width, the one used longest ago is resized.
        std::size_t kept = 0;
        auto oldest = m_sized.end();
        // Keys sort by outline first and sizes are at least 1, so this visits exactly the
        // instances of one outline width.
        for (auto at = m_sized.lower_bound({outline, 0}); at != m_sized.end() && at->first.first == outline; ++at) {
            ++kept;
            if (oldest == m_sized.end() || at->second.used < oldest->second.used) oldest = at;
        }
        if (kept >= m_sizesKept && oldest != m_sized.end()) {
            // The candidate already has the right outline, so only its size and key change. If
            // resizing fails, the extracted node closes the face on return.
            auto node = m_sized.extract(oldest);
            if (TTF_SetFontSize(node.mapped().font.get(), pixelSize) != 0) return nullptr;
            node.key() = key;
            it = m_sized.insert(std::move(node)).position;
        } else {
            TTF_Font* f = Open(pixelSize);
            if (!f) return nullptr;
            if (outline > 0) TTF_SetFontOutline(f, outline);
            it = m_sized.emplace(key, Sized{std::unique_ptr<TTF_Font, Closer>(f)}).first;
        }
    }
    it->second.used = ++m_uses;
    return it->second.font.get();
}

void Font::ReleaseIdleSizes()
{
    // With the mark at 40, an instance last used at 38 is closed and one used at 41 stays. The
    // first call closes nothing, since the mark is 0 and uses start at 1.
    std::erase_if(m_sized, [this](const auto& entry) { return entry.second.used <= m_usesAtRelease; });
    m_usesAtRelease = m_uses;
}

int Font::Ascent(int pixelSize) const
{
    TTF_Font* f = At(pixelSize);
    return f ? TTF_FontAscent(f) : pixelSize;
}

int Font::Descent(int pixelSize) const
{
    TTF_Font* f = At(pixelSize);
    return f ? TTF_FontDescent(f) : 0;
}

int Font::LineHeight(int pixelSize) const
{
    TTF_Font* f = At(pixelSize);
    return f ? TTF_FontHeight(f) : pixelSize;
}

}  // namespace engine
