#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace engine {
class Atlas;
class Renderer;
} // namespace engine

class EngineHarness;

// Draws a harness's frames into memory with the software renderer, so tests can look at pixels
// and save screenshots. Atlases made through it are dropped again when it goes.
class FrameCapture {
public:
    struct Rgba {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Rgba&) const = default;
    };

    explicit FrameCapture(EngineHarness& harness);
    ~FrameCapture();

    engine::Renderer& Renderer() { return *m_renderer; }
    // Rasterises SVG texts (sprite name, document) into an atlas and registers it.
    engine::Atlas* AddAtlas(const std::string& name, const std::vector<std::pair<std::string, std::string>>& sprites,
                            float scale = 1.0f);
    // Draws the scene as it stands now, without running a frame.
    void Draw();
    // A pixel of the last frame drawn (every frame the harness steps is drawn too).
    Rgba Pixel(int x, int y);
    Rgba Pixel(engine::Vec2 screen) { return Pixel(static_cast<int>(screen.x), static_cast<int>(screen.y)); }
    // Pixels of the last frame that pass the test.
    int Count(const std::function<bool(Rgba)>& test);
    // Writes the last frame as a PNG into the test output folder; returns its path.
    std::filesystem::path Save(const std::string& fileName);

    // A square SVG of one colour ("#rrggbb"), size design pixels wide.
    static std::string SolidSvg(const std::string& color, int size = 100);
    // A square SVG whose left half has one colour and right half another.
    static std::string SplitSvg(const std::string& left, const std::string& right, int size = 100);

private:
    void Invalidate();

    EngineHarness& m_harness;
    std::unique_ptr<engine::Renderer> m_renderer;
    SDL_Surface* m_frame = nullptr;
    std::vector<std::string> m_atlases;
};
