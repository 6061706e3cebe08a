/*
 * Draws one offscreen frame holding interface widgets, labels in eight scripts and board effects,
 * then judges it by its pixels. Two cameras share the frame, each limited by its culling mask to
 * one layer, so interface and board are laid out in their own units. The fixture prepares
 * renderer, cameras, root and atlas; the test builds the scene, steps it, renders it and stores
 * the result in the shared surface that the sampling helpers read. Those helpers work only after
 * that surface is set, and they take positions already projected to screen pixels by the matching
 * camera.
 */
#include "tests/support/EngineHarness.h"

#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Font.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/Unicode.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

using namespace engine;

namespace {

// Harness and offscreen renderer get the same size, so a position projected by a camera can be
// used directly as a pixel position in the frame.
constexpr int kWidth = 480;
constexpr int kHeight = 852;
constexpr int kBoardLayer = 0;
// Only the interface tree is moved to a layer by hand; the board objects stay on the one they are
// created with.
constexpr int kUiLayer = 5;
const Color kClear{0.08f, 0.1f, 0.16f, 1};
const Color kInk{0.3f, 0.08f, 0.25f, 1};

// The script name appears only in failure messages. The position in the table matters: it sets the
// label's row, and entry 6 is checked for right-to-left runs.
struct ScriptLine {
    const char* script;
    const char* text;
};

// One label per script the game's languages are written in.
const ScriptLine kLines[] = {
    {"Latin", "Play the next stage!"},
    {"Korean", "\uB2E4\uC74C \uC2A4\uD14C\uC774\uC9C0\uB97C \uD50C\uB808\uC774"},
    {"Japanese", "\u6B21\u306E\u30B9\u30C6\u30FC\u30B8\u3078\u9032\u3082\u3046"},
    {"Chinese", "\u5F00\u59CB\u4E0B\u4E00\u5173\u6E38\u620F"},
    {"Thai", "\u0E40\u0E25\u0E48\u0E19\u0E14\u0E48\u0E32\u0E19\u0E16\u0E31\u0E14\u0E44\u0E1B"},
    {"Hindi", "\u0905\u0917\u0932\u093E \u0938\u094D\u0924\u0930 \u0916\u0947\u0932\u0947\u0902"},
    {"Arabic", "\u0627\u0644\u0639\u0628 \u0627\u0644\u0645\u0631\u062D\u0644\u0629 \u0627\u0644\u062A\u0627\u0644\u064A\u0629"},
    {"Cyrillic", "\u0418\u0433\u0440\u0430\u0442\u044C \u0434\u0430\u043B\u044C\u0448\u0435"},
};

struct Rgba {
    Uint8 r, g, b, a;
};

class ToolkitScene : public testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so the body can rely on the
        // renderer and the atlas.
        renderer = Renderer::CreateOffscreen(kWidth, kHeight);
        ASSERT_TRUE(renderer);
        renderer->SetClearColor(kClear);
        boardCamera = &h.AddCamera("board camera", 0, 5.0f);
        boardCamera->SetCullingMask(1u << kBoardLayer);
        uiCamera = &h.AddCamera("ui camera", 10, 1.0f);
        uiCamera->SetCullingMask(1u << kUiLayer);
        root = &h.Create("ui root");
        UIRoot& uiRoot = root->AddComponent<UIRoot>();
        uiRoot.SetCamera(uiCamera);
        // The root gets a frame with its camera before its PixelsPerUnit is read for loading the
        // atlas.
        h.Step();
        Atlas::Register(Atlas::LoadFolder(renderer->Handle(), "uitest", THREEMATCH_TEST_DATA "/ui-atlas",
                                          uiRoot.PixelsPerUnit()));
        ASSERT_TRUE(Atlas::Get("uitest") && Atlas::Get("uitest")->Has("frame"));
    }
    // The atlas was loaded through this renderer's handle and registered globally. TearDown runs
    // before the fixture's members are destroyed, so it is unloaded while the renderer still
    // exists.
    void TearDown() override { Atlas::UnloadAll(); }

    // Position is local to the parent and in interface units. The sprite name is looked up in the
    // "uitest" atlas, which SetUp must have registered.
    UISprite& Sprite(Object& parent, const std::string& name, const std::string& sprite, Vec2 at, Vec2 size,
                     int depth)
    {
        Object& o = h.Create(name, &parent);
        o.GetTransform().SetLocalPosition({at.x, at.y, 0});
        UISprite& s = o.AddComponent<UISprite>();
        s.SetSprite("uitest", sprite);
        s.SetSize(size.x, size.y);
        s.SetDepth(depth);
        return s;
    }
    UILabel& Label(Object& parent, const std::string& text, Vec2 at, int size, int depth)
    {
        Object& o = h.Create(text.substr(0, 8), &parent);
        o.GetTransform().SetLocalPosition({at.x, at.y, 0});
        UILabel& l = o.AddComponent<UILabel>();
        l.SetBold(true);
        l.SetFontSize(size);
        l.SetColor(kInk);
        l.SetDepth(depth);
        l.SetText(text);
        return l;
    }
    // Takes units of the root, not of a nested object: a child's offset has to be added by the
    // caller, as the checks on the bar and the clock do.
    Vec2 UiToScreen(Vec2 units) const
    {
        return uiCamera->WorldToScreen(root->GetTransform().TransformPoint({units.x, units.y, 0}));
    }
    Rgba At(Vec2 screen) const
    {
        // A point outside the frame reads the nearest edge pixel instead of memory beyond the
        // surface.
        int x = std::clamp(static_cast<int>(screen.x), 0, frame->w - 1);
        int y = std::clamp(static_cast<int>(screen.y), 0, frame->h - 1);
        // Pitch is in bytes, so dividing by 4 gives pixels per row and requires a 32-bit surface.
        // With a pitch of 1920, row 2 starts at index 960.
        Uint32 p = static_cast<Uint32*>(frame->pixels)[y * frame->pitch / 4 + x];
        Rgba c;
        SDL_GetRGBA(p, frame->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    // Pixels of a screen rectangle that pass a test.
    template <class Pred>
    int Count(Vec2 a, Vec2 b, Pred pred) const
    {
        // Corners may come in either order, since a higher point in the scene has a smaller y on
        // screen. Both ends are included, and parts beyond the frame count edge pixels again
        // because At clamps.
        int n = 0;
        for (int y = static_cast<int>(std::min(a.y, b.y)); y <= static_cast<int>(std::max(a.y, b.y)); ++y)
            for (int x = static_cast<int>(std::min(a.x, b.x)); x <= static_cast<int>(std::max(a.x, b.x)); ++x)
                if (pred(At({static_cast<float>(x), static_cast<float>(y)}))) ++n;
        return n;
    }
    // kClear in bytes: 0.08, 0.1 and 0.16 times 255 are about 20, 26 and 41. These numbers have to
    // change together with kClear.
    static bool NearClear(Rgba c)
    {
        return std::abs(c.r - 20) <= 6 && std::abs(c.g - 26) <= 6 && std::abs(c.b - 41) <= 6;
    }

    // Declared before the renderer and therefore destroyed after it: the renderer goes first,
    // while the scene's objects still exist.
    EngineHarness h{kWidth, kHeight};
    std::unique_ptr<Renderer> renderer;
    Camera* boardCamera = nullptr;
    Camera* uiCamera = nullptr;
    Object* root = nullptr;
    // Null until the test reads the rendered frame; At and Count dereference it unchecked.
    SDL_Surface* frame = nullptr;
};

// Bends a text mesh along a rising and falling arch, each character turned to the curve.
void Arch(TextMesh& mesh, float height)
{
    // Read once, before any vertex moves, so that t runs from 0 to 1 across the flat text.
    Rect b = mesh.Bounds();
    auto curve = [](float t) { return t * (1 - t); };  // (0, 0), (0.5, 0.25), (1, 0)
    for (std::size_t i = 0; i < mesh.CharacterCount(); ++i) {
        const TextMesh::Character& c = mesh.CharacterAt(i);
        if (!c.visible) continue;
        float cx = (c.bottomLeft.x + c.topRight.x) * 0.5f;
        float t = (cx - b.x) / b.w;
        // The curve peaks at 0.25, so the factor 4 makes the middle rise by exactly height: 0.25 *
        // 0.35 * 4 = 0.35. The second sample, a tiny step further on, gives the slope.
        float y0 = curve(t) * height * 4, y1 = curve(t + 0.0001f) * height * 4;
        // A step of 0.0001 in t is 0.0001 * b.w in x, so both arguments are in mesh units. The
        // angle is positive on the rising left half, near zero at the middle and negative on the
        // right.
        float angle = std::atan2(y1 - y0, 0.0001f * b.w);
        for (int k = 0; k < 4; ++k) {
            Vec3& v = mesh.Vertices()[c.firstVertex + k];
            // Offsets from the pivot, the character's centre on its baseline. Both are taken
            // before v is written, because v refers to the vertex itself and the y line still
            // needs the old x.
            float dx = v.x - cx, dy = v.y - c.baseline;
            v.x = cx + dx * std::cos(angle) - dy * std::sin(angle);
            v.y = c.baseline + y0 + dx * std::sin(angle) + dy * std::cos(angle);
        }
    }
}

TEST_F(ToolkitScene, DrawsWidgetsTextInEveryScriptAndBoardEffects)
{
    // Interface: a sliced frame with a label per script, a progress bar, a clock sweep, stars,
    // and a clipped panel showing part of a gem.
    Object& main = h.Create("main", root);
    main.AddComponent<UIPanel>().SetDepth(1);
    // Covers x -300..300 and y -120..480, which the rim and fill samples rely on.
    UISprite& frameSprite = Sprite(main, "frame", "frame", {0, 180}, {600, 600}, 0);
    frameSprite.SetType(UISprite::Type::Sliced);
    UILabel& title = Label(main, "Toolkit", {0, 526}, 50, 2);
    title.SetColor({1, 0.85f, 0.2f, 1});
    title.SetEffect(UILabel::Effect::Outline);
    title.SetEffectColor({0.35f, 0.1f, 0, 1});
    title.SetEffectDistance(3);
    std::vector<UILabel*> labels;
    // Rows run from y 430 down to 430 - 64 * 7 = -18, so all eight lie on the light fill of the
    // frame.
    for (int i = 0; i < 8; ++i) labels.push_back(&Label(main, kLines[i].text, {0, 430.0f - 64.0f * i}, 36, 3));

    Object& barObject = h.Create("bar", &main);
    barObject.GetTransform().SetLocalPosition({0, -170, 0});
    UIProgressBar& bar = barObject.AddComponent<UIProgressBar>();
    Sprite(barObject, "bar back", "bar_back", {0, 0}, {480, 32}, 4);
    UISprite& fill = Sprite(barObject, "bar fill", "bar_fill", {0, 0}, {480, 32}, 5);
    fill.SetType(UISprite::Type::Filled);
    bar.SetForeground(&fill);
    bar.SetValue(0.65f);

    UISprite& clock = Sprite(main, "clock", "clock", {-200, -260}, {100, 100}, 4);
    clock.SetType(UISprite::Type::Filled);
    clock.SetFillDirection(UISprite::FillDirection::Radial360);
    clock.SetFillAmount(0.25f);
    for (int i = 0; i < 3; ++i) Sprite(main, "star", "star", {-70.0f + 60.0f * i, -260}, {56, 56}, 4);

    Object& clipObject = h.Create("clip", root);
    clipObject.GetTransform().SetLocalPosition({190, -260, 0});
    UIPanel& clip = clipObject.AddComponent<UIPanel>();
    clip.SetDepth(2);
    clip.SetClipping(true);
    // The region is centred on the panel's object, so the window shows 40 units above and below
    // it, while the gem reaches 80.
    clip.SetClipRegion({0, 0, 120, 80});
    Sprite(clipObject, "gem", "gem", {0, 0}, {160, 160}, 0);
    // Done once the whole interface tree exists, so that the UI camera draws all of it and the
    // board camera none.
    root->SetLayer(kUiLayer, true);

    // Board: a burst, a count over a piece, an arched caption, and a trail passing under a mask.
    Object& burst = h.Create("burst");
    burst.GetTransform().SetPosition({-1.9f, -4.1f, 0});
    ParticleSystem& particles = burst.AddComponent<ParticleSystem>();
    particles.SetSprite("uitest", "dot");
    particles.bursts = {{0, 40}};
    particles.startSpeed = {1.0f, 2.0f};
    particles.startSize = {0.15f, 0.3f};
    particles.startLifetime = 2.0f;
    particles.startColor = {1, 0.9f, 0.2f, 1};
    // A fixed seed set before Play keeps the random speeds and sizes the same from run to run.
    particles.Seed(7);
    particles.Play();

    Object& piece = h.Create("piece");
    piece.GetTransform().SetPosition({-0.4f, -4.1f, 0});
    piece.AddComponent<SpriteRenderer>().SetSprite("uitest", "gem");
    Object& countObject = h.Create("count", &piece);
    countObject.GetTransform().SetLocalPosition({0, 0, -0.1f});
    TextMesh& count = countObject.AddComponent<TextMesh>();
    count.SetText("12");
    count.SetCharacterSize(0.42f);
    count.SetOutline(0.12f, {0, 0, 0, 1});
    // Puts the digits over the gem, whose order is left at its default; the white pixels counted
    // later depend on it.
    count.SetSortingOrder(1);

    Object& captionObject = h.Create("caption");
    captionObject.GetTransform().SetPosition({-1.2f, -3.5f, 0});
    TextMesh& caption = captionObject.AddComponent<TextMesh>();
    caption.SetText("Great!");
    caption.SetCharacterSize(0.45f);
    caption.SetColor({1, 0.5f, 0.85f, 1});
    caption.SetOutline(0.1f, {0.25f, 0, 0.2f, 1});
    // Arch reads bounds and vertices, so the mesh must be built first. Text and look are set
    // before this, since a rebuild would lay the characters flat again.
    caption.ForceMeshUpdate();
    Arch(caption, 0.35f);

    Object& comet = h.Create("comet");
    TrailRenderer& trail = comet.AddComponent<TrailRenderer>();
    trail.SetSprite("uitest", "white");
    // Must outlast the 32 steps between the comet passing x = 1.0 and the capture, or the sample
    // there finds no trail.
    trail.time = 2.0f;
    trail.startWidth = 0.22f;
    trail.endWidth = 0.22f;
    // Equal colours and widths at both ends make a sample independent of how old that part of the
    // trail is.
    trail.startColor = {0, 1, 1, 1};
    trail.endColor = {0, 1, 1, 1};
    comet.GetTransform().SetPosition({0.6f, -4.0f, 0});

    Object& maskObject = h.Create("mask");
    // With the quad below, the mask covers x 1.45..2.05 and y -4.4..-3.6, taller than the 0.22
    // wide trail.
    maskObject.GetTransform().SetPosition({1.75f, -4.0f, 0});
    MeshRenderer& mask = maskObject.AddComponent<MeshRenderer>();
    auto quad = std::make_unique<Mesh>();
    quad->vertices = {{-0.3f, -0.4f, 0}, {0.3f, -0.4f, 0}, {0.3f, 0.4f, 0}, {-0.3f, 0.4f, 0}};
    quad->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    quad->triangles = {0, 1, 2, 0, 2, 3};
    quad->RecalculateBounds();
    // Ownership passes to the renderer component, so the mesh is filled and its bounds computed
    // beforehand; quad is not usable afterwards.
    mask.SetOwnedMesh(std::move(quad));
    mask.SetMask();
    mask.SetSortingOrder(10);

    // The comet moves 0.05 per step from x 0.6 to 2.6, passing 1.0 at f = 8 and 1.75 at f = 23,
    // and ends beyond the mask.
    for (int f = 0; f <= 40; ++f) {
        comet.GetTransform().SetPosition({0.6f + 2.0f * f / 40.0f, -4.0f, 0});
        h.Step();
    }
    renderer->RenderFrame(h.Engine());
    std::filesystem::create_directories(THREEMATCH_TEST_OUT);
    // Saved ahead of the pixel checks, so a picture is there to look at when one of them fails.
    ASSERT_TRUE(renderer->SaveFrame(std::string(THREEMATCH_TEST_OUT) + "/toolkit_scene.png"));
    frame = renderer->ReadFrame();
    ASSERT_NE(frame, nullptr);

    // Progress bar: green up to 65 %, the dark back after it.
    Rgba filled = At(UiToScreen({-240 + 480 * 0.3f, -170}));
    Rgba empty = At(UiToScreen({-240 + 480 * 0.9f, -170}));
    EXPECT_GT(filled.g, 150);
    EXPECT_GT(filled.g, filled.r + 40);
    EXPECT_LT(empty.g, 80);
    EXPECT_GT(empty.b, empty.g);

    // Clock sweep: the quarter from twelve to three o'clock only.
    Rgba swept = At(UiToScreen({-200 + 25, -260 + 25}));
    Rgba unswept = At(UiToScreen({-200 - 25, -260 + 25}));
    EXPECT_GT(swept.b, 180);
    EXPECT_LT(swept.r, 100);
    EXPECT_TRUE(NearClear(unswept));

    // Sliced frame: the dark rim survives stretching at the edges, the light fill in the middle.
    Rgba rim = At(UiToScreen({-300 + 4, 180}));
    // Lies below the last label, centred at -18, and still above the frame's lower edge at -120,
    // so no text disturbs the sample.
    Rgba inside = At(UiToScreen({0, -60}));
    EXPECT_GT(rim.r, rim.b + 60);
    EXPECT_LT(rim.g, 110);
    EXPECT_GT(inside.r, 220);
    EXPECT_GT(inside.g, 170);

    // Clipped gem: red inside the window, cut off above it although the gem goes on there.
    Rgba gemInside = At(UiToScreen({190, -260}));
    // 58 above the centre is past the window's 40 but within the gem's 80, so only clipping can
    // leave the background here.
    Rgba gemCut = At(UiToScreen({190, -260 + 58}));
    EXPECT_GT(gemInside.r, 150);
    EXPECT_LT(gemInside.g, 120);
    EXPECT_TRUE(NearClear(gemCut));

    // Every script's label put ink on the frame, and every character had a glyph (no boxes).
    for (int i = 0; i < 8; ++i) {
        UILabel& l = *labels[i];
        // Each run names the font it is printed with, so a character is checked against that font
        // even when a line mixes several.
        for (const auto& line : l.Layout().Lines())
            for (const auto& run : line.runs)
                for (char32_t ch : Unicode::Decode(run.text))
                    EXPECT_TRUE(run.font->HasGlyph(ch)) << kLines[i].script << " U+" << std::hex << (unsigned)ch;
        // The band is 36 units tall around a row, and rows are 64 apart, so one label's ink is
        // never counted for another.
        Vec2 a = UiToScreen({-l.Width() / 2, 430.0f - 64.0f * i - 18});
        Vec2 b = UiToScreen({l.Width() / 2, 430.0f - 64.0f * i + 18});
        // kInk is about (77, 20, 64) in bytes and passes, while the frame's fill, checked above to
        // have red over 220, does not.
        int ink = Count(a, b, [](Rgba c) { return c.r < 140 && c.g < 90; });
        EXPECT_GT(ink, 150) << kLines[i].script;
    }
    EXPECT_EQ(labels[6]->Layout().Lines()[0].runs.front().rightToLeft, true);

    // Board: burst particles around their origin, the count over the gem, the caption.
    Vec2 burstAt = boardCamera->WorldToScreen({-1.9f, -4.1f, 0});
    // The start colour is about (255, 230, 51) in bytes; the limits leave room for soft, blended
    // edges.
    int sparks = Count(burstAt - Vec2{60, 60}, burstAt + Vec2{60, 60},
                       [](Rgba c) { return c.r > 180 && c.g > 150 && c.b < 140; });
    EXPECT_GT(sparks, 40);
    Vec2 countAt = boardCamera->WorldToScreen({-0.4f, -4.1f, 0});
    int white = Count(countAt - Vec2{14, 12}, countAt + Vec2{14, 12},
                      [](Rgba c) { return c.r > 220 && c.g > 220 && c.b > 220; });
    EXPECT_GT(white, 20);
    Vec2 captionAt = boardCamera->WorldToScreen({-1.2f, -3.5f, 0});
    // The caption's colour is about (255, 128, 217). Its dark outline fails the red limit, so only
    // the letter faces count.
    int pink = Count(captionAt - Vec2{70, 40}, captionAt + Vec2{70, 40},
                     [](Rgba c) { return c.r > 200 && c.g < 170 && c.b > 160; });
    EXPECT_GT(pink, 60);

    // Trail: cyan where it ran in the open, hidden under the mask.
    Rgba open = At(boardCamera->WorldToScreen({1.0f, -4.0f, 0}));
    Rgba masked = At(boardCamera->WorldToScreen({1.75f, -4.0f, 0}));
    EXPECT_GT(open.g, 200);
    EXPECT_GT(open.b, 200);
    EXPECT_LT(open.r, 60);
    EXPECT_TRUE(NearClear(masked));
    // The surface belongs to the test. The checks after ReadFrame's assertion are EXPECTs, which
    // do not return early, so a failed one still reaches this call.
    SDL_FreeSurface(frame);
}

}  // namespace
