#pragma once

#include "engine/ui/TextScript.h"

#include <SDL_pixels.h>
#include <SDL_surface.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Font;

enum class TextAlign { Left, Center, Right };

// How a text is to be laid out, in pixels of the image it renders to.
struct TextLayoutSettings {
    Font* font = nullptr;  // none: the default face
    int pixelSize = 24;
    SDL_Color color{255, 255, 255, 255};
    int outline = 0;  // outline width in pixels; 0 draws none
    SDL_Color outlineColor{0, 0, 0, 255};
    int maxWidth = 0;  // wrap width in pixels; 0 keeps each paragraph on one line
    int lineSpacing = 0;  // extra pixels between lines
    TextAlign align = TextAlign::Left;
    bool markup = true;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A text broken into lines and runs of one face, direction and look, ready to render.
// Characters a face lacks are drawn by the fallback face of their script; right-to-left
// runs are shaped right to left and ordered for display line by line.
class TextLayout {
public:
    struct Run {
        Font* font = nullptr;
        TextScript script = TextScript::Common;
        bool rightToLeft = false;
        std::string text;  // logical order; the shaper lays it out in its direction
        int x = 0;  // left edge within the image, outline padding included
        int width = 0;
        SDL_Color color{255, 255, 255, 255};
        bool strike = false;
        std::string url;
    };
    struct Line {
        std::string text;  // the line's characters in logical order, without markup
        int top = 0;
        int baseline = 0;
        int height = 0;
        int width = 0;
        std::vector<Run> runs;  // in display order, left to right
    };

    // Lays out a text (markup included) with these settings.
    static TextLayout Build(const std::string& text, const TextLayoutSettings& settings);

    // Size of the rendered image, outline padding included.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::vector<Line>& Lines() const { return m_lines; }
    const TextLayoutSettings& Settings() const { return m_settings; }

    // The link under a pixel of the rendered image; empty when none.
    std::string LinkAt(int x, int y) const;

    // Renders the text into a new ARGB image; none when there is nothing to draw.
    SurfacePtr Render() const;

private:
    TextLayoutSettings m_settings;
    std::vector<Line> m_lines;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace engine
