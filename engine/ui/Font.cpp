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
    sized_.clear();
    if (probe_) TTF_CloseFont(probe_);
}

std::unique_ptr<Font> Font::OpenFile(const std::string& path, int faceIndex)
{
    FontLibrary::EnsureInit();
    std::unique_ptr<Font> font(new Font());
    font->path_ = path;
    font->index_ = faceIndex;
    font->source_ = path + "#" + std::to_string(faceIndex);
    font->probe_ = font->Open(kProbeSize);
    if (!font->probe_) return nullptr;
    const char* family = TTF_FontFaceFamilyName(font->probe_);
    const char* style = TTF_FontFaceStyleName(font->probe_);
    font->family_ = family ? family : "";
    font->bold_ = style && std::string(style).find("Bold") != std::string::npos;
    return font;
}

std::unique_ptr<Font> Font::OpenBytes(std::string bytes, int faceIndex, const std::string& source)
{
    FontLibrary::EnsureInit();
    std::unique_ptr<Font> font(new Font());
    font->bytes_ = std::move(bytes);
    font->index_ = faceIndex;
    font->source_ = source.empty() ? std::string("<memory>") : source;
    font->probe_ = font->Open(kProbeSize);
    if (!font->probe_) return nullptr;
    const char* family = TTF_FontFaceFamilyName(font->probe_);
    const char* style = TTF_FontFaceStyleName(font->probe_);
    font->family_ = family ? family : "";
    font->bold_ = style && std::string(style).find("Bold") != std::string::npos;
    return font;
}

TTF_Font* Font::Open(int pixelSize) const
{
    TTF_Font* f = nullptr;
    if (!bytes_.empty()) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
        if (rw) f = TTF_OpenFontIndexRW(rw, 1, pixelSize, index_);
    } else if (!path_.empty()) {
        f = TTF_OpenFontIndex(path_.c_str(), pixelSize, index_);
    }
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    return f;
}

bool Font::HasGlyph(char32_t c) const
{
    if (c == '\n' || c == '\r') return true;
    return probe_ && TTF_GlyphIsProvided32(probe_, static_cast<Uint32>(c)) != 0;
}

TTF_Font* Font::At(int pixelSize, int outline) const
{
    pixelSize = std::clamp(pixelSize, 1, 512);
    outline = std::max(outline, 0);
    auto it = sized_.find(outline);
    if (it == sized_.end()) {
        TTF_Font* f = Open(pixelSize);
        if (!f) return nullptr;
        if (outline > 0) TTF_SetFontOutline(f, outline);
        it = sized_.emplace(outline, Sized{std::unique_ptr<TTF_Font, Closer>(f), pixelSize}).first;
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
