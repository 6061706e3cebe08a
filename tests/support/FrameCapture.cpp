/*
 * Draws the engine's frames into an offscreen renderer so that tests can check pixels or save
 * pictures. A hook on the headless backend renders each drawn frame and drops the cached surface;
 * the next Pixel or Count reads it back once and keeps it until another draw.
 */
#include "tests/support/FrameCapture.h"

#include "engine/render/Atlas.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/ScratchFolder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

FrameCapture::FrameCapture(EngineHarness& harness)
    : m_harness(harness),
      m_renderer(engine::Renderer::CreateOffscreen(harness.Engine().ScreenWidth(), harness.Engine().ScreenHeight()))
{
    engine::RenderTypes::Register();
    m_harness.Backend().SetDrawHook([this] {
        m_renderer->RenderFrame(m_harness.Engine());
        Invalidate();
    });
}

FrameCapture::~FrameCapture()
{
    // The hook captures this, so it must be gone before the capture is.
    m_harness.Backend().SetDrawHook(nullptr);
    Invalidate();
    for (const auto& name : m_atlases)
        engine::Atlas::Unregister(name);
    m_atlases.clear();
}

engine::Atlas* FrameCapture::AddAtlas(const std::string& name,
                                      const std::vector<std::pair<std::string, std::string>>& sprites, float scale)
{
    auto folder = testing_support::ScratchFolder() / ("atlas_" + name);
    std::filesystem::create_directories(folder);
    // Each temporary stream closes at the end of its statement, so the files are complete when
    // LoadFolder reads them.
    for (const auto& [sprite, svg] : sprites)
        std::ofstream(folder / (sprite + ".svg")) << svg;
    m_atlases.push_back(name);
    return engine::Atlas::Register(engine::Atlas::LoadFolder(m_renderer->Handle(), name, folder.string(), scale));
}

// Renders the present state without running an engine frame, so no game time passes.
void FrameCapture::Draw()
{
    m_renderer->RenderFrame(m_harness.Engine());
    Invalidate();
}

void FrameCapture::Invalidate()
{
    if (m_frame)
        SDL_FreeSurface(m_frame);
    m_frame = nullptr;
}

FrameCapture::Rgba FrameCapture::Pixel(int x, int y)
{
    if (!m_frame)
        m_frame = m_renderer->ReadFrame();
    // A failed read or a point outside the frame gives a default Rgba.
    if (!m_frame || x < 0 || y < 0 || x >= m_frame->w || y >= m_frame->h)
        return {};
    // Rows are pitch bytes apart, which may exceed 4 * w: with a pitch of 48, pixel (2, 1) starts
    // at byte 48 + 8 = 56.
    const auto* p = static_cast<const std::uint8_t*>(m_frame->pixels) + y * m_frame->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

int FrameCapture::Count(const std::function<bool(Rgba)>& test)
{
    // Called only to load m_frame, whose size the loops need.
    Pixel(0, 0);
    if (!m_frame)
        return 0;
    int n = 0;
    for (int y = 0; y < m_frame->h; ++y)
        for (int x = 0; x < m_frame->w; ++x)
            if (test(Pixel(x, y)))
                ++n;
    return n;
}

std::filesystem::path FrameCapture::Save(const std::string& fileName)
{
    // Several screenshots of one test sit side by side.
    auto path = testing_support::TestOutputFolder() / fileName;
    m_renderer->SaveFrame(path.string());
    return path;
}

std::string FrameCapture::SolidSvg(const std::string& color, int size)
{
    std::string s = std::to_string(size);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s + "\" viewBox=\"0 0 " + s +
           " " + s + "\"><rect x=\"0\" y=\"0\" width=\"" + s + "\" height=\"" + s + "\" fill=\"" + color + "\"/></svg>";
}

std::string FrameCapture::SplitSvg(const std::string& left, const std::string& right, int size)
{
    // The half is an integer division: size 8 gives two halves of 4, while size 5 gives two of 2
    // and leaves the last column unpainted.
    std::string s = std::to_string(size), h = std::to_string(size / 2);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s + "\" viewBox=\"0 0 " + s +
           " " + s + "\"><rect x=\"0\" y=\"0\" width=\"" + h + "\" height=\"" + s + "\" fill=\"" + left +
           "\"/><rect x=\"" + h + "\" y=\"0\" width=\"" + h + "\" height=\"" + s + "\" fill=\"" + right + "\"/></svg>";
}
