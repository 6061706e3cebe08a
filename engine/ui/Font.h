#pragma once

#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace engine {

// One font face (a file or bytes, and the face index inside a collection), opened at
// whatever pixel sizes and outline widths the labels ask for.
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Opens a face of a font file; none when it cannot be read as a font.
    static std::unique_ptr<Font> OpenFile(const std::string& path, int faceIndex = 0);
    // Opens a face from font bytes held in memory; none when they are no font.
    static std::unique_ptr<Font> OpenBytes(std::string bytes, int faceIndex = 0, const std::string& source = "");

    // The family name the face reports.
    const std::string& FamilyName() const { return m_family; }
    // Where the face came from, for log lines.
    const std::string& Source() const { return m_source; }
    // True for bold faces; fallback fonts follow this weight.
    bool IsBold() const { return m_bold; }

    // True when the face has a glyph for c.
    bool HasGlyph(char32_t c) const;

    // The face set to a pixel size, with an outline width. A few sizes of each outline width
    // are kept open, since resizing a face empties its glyph cache; a large face (a CJK face
    // costs megabytes per instance) keeps one, resized on demand. Use the result at once,
    // before asking for another size.
    TTF_Font* At(int pixelSize, int outline = 0) const;
    int Ascent(int pixelSize) const;
    int Descent(int pixelSize) const;
    int LineHeight(int pixelSize) const;

    // Closes the sizes not asked for since the last call: each holds its glyphs' bitmaps.
    void ReleaseIdleSizes();

private:
    Font() = default;
    TTF_Font* Open(int pixelSize) const;

    std::string m_path;
    std::string m_bytes;
    int m_index = 0;
    std::string m_source;
    std::string m_family;
    bool m_bold = false;
    TTF_Font* m_probe = nullptr;
    struct Closer {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };
    struct Sized {
        std::unique_ptr<TTF_Font, Closer> font;
        std::uint64_t used = 0;
    };
    void KeepSizesFor(std::size_t faceBytes);
    mutable std::map<std::pair<int, int>, Sized> m_sized;  // by outline width and pixel size
    mutable std::uint64_t m_uses = 0;
    std::uint64_t m_usesAtRelease = 0;
    std::size_t m_sizesKept = 1;  // per outline width
};

}  // namespace engine
