#include "engine/ui/Font.h"

#include "engine/ui/FontLibrary.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

constexpr int kProbeSize = 16;

}  // namespace

Font::~Font()
{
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
    return font;
}

std::unique_ptr<Font> Font::OpenBytes(std::string bytes, int faceIndex, const std::string& source)
{
    FontLibrary::EnsureInit();
    std::unique_ptr<Font> font(new Font());
    font->m_bytes = std::move(bytes);
    font->m_index = faceIndex;
    font->m_source = source.empty() ? std::string("<memory>") : source;
    font->m_probe = font->Open(kProbeSize);
    if (!font->m_probe) return nullptr;
    const char* family = TTF_FontFaceFamilyName(font->m_probe);
    const char* style = TTF_FontFaceStyleName(font->m_probe);
    font->m_family = family ? family : "";
    font->m_bold = style && std::string(style).find("Bold") != std::string::npos;
    return font;
}

TTF_Font* Font::Open(int pixelSize) const
{
    TTF_Font* f = nullptr;
    if (!m_bytes.empty()) {
        SDL_RWops* rw = SDL_RWFromConstMem(m_bytes.data(), static_cast<int>(m_bytes.size()));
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
    auto it = m_sized.find(outline);
    if (it == m_sized.end()) {
        TTF_Font* f = Open(pixelSize);
        if (!f) return nullptr;
        if (outline > 0) TTF_SetFontOutline(f, outline);
        it = m_sized.emplace(outline, Sized{std::unique_ptr<TTF_Font, Closer>(f), pixelSize}).first;
    }
    Sized& entry = it->second;
    if (entry.pixelSize != pixelSize) {
        if (TTF_SetFontSize(entry.font.get(), pixelSize) != 0) return nullptr;
        entry.pixelSize = pixelSize;
    }
    return entry.font.get();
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
