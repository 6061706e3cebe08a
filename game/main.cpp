#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandler.h"
#include "engine/io/Resources.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Stand-in scene until the game's own scenes arrive: a few pieces that bob and sparkle when tapped.
class PlaceholderPiece : public engine::Component, public engine::PointerHandler {
public:
    explicit PlaceholderPiece(float phase) : phase_(phase) {}

    void OnPointerClick(const engine::PointerEvent&) override
    {
        if (auto* sparkle = GetObject().GetComponent<engine::ParticleSystem>()) {
            sparkle->Stop();
            sparkle->Play();
        }
    }

protected:
    void OnBegin() override { base_ = GetTransform().LocalPosition(); }
    void OnFrame() override
    {
        float t = engine::Time::Now() * 2.0f + phase_;
        GetTransform().SetLocalPosition({base_.x, base_.y + std::sin(t) * 0.05f, base_.z});
        if (engine::Input::Get().BackKeyDown())
            engine::Engine::Get().Quit();
    }

private:
    float phase_;
    engine::Vec3 base_;
};

void BuildPlaceholder(engine::Scene& scene)
{
    auto& cameraObject = scene.CreateObject("BoardCamera");
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(5.68f);
    camera.SetCullingMask(1u << 0);

    // The interface: its own camera over the board, a root 1136 units tall.
    constexpr int kInterfaceLayer = 5;
    auto& uiCameraObject = scene.CreateObject("UICamera");
    uiCameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    auto& uiCamera = uiCameraObject.AddComponent<engine::Camera>();
    uiCamera.SetOrder(1);
    uiCamera.SetCullingMask(1u << kInterfaceLayer);
    auto& root = scene.CreateObject("UIRoot");
    root.SetLayer(kInterfaceLayer);
    root.AddComponent<engine::UIRoot>().SetCamera(&uiCamera);
    auto& title = scene.CreateObject("Title", &root);
    title.SetLayer(kInterfaceLayer);
    title.GetTransform().SetLocalPosition({0, 300, 0});
    auto& label = title.AddComponent<engine::UILabel>();
    label.SetFontSize(48);
    label.SetText("Tap a piece");

    auto& field = scene.CreateObject("Field");
    const float pitch = 0.72f;
    for (int i = 0; i < 6; ++i) {
        int col = i % 3, row = i / 3;
        auto& piece = scene.CreateObject("Piece" + std::to_string(i + 1), &field);
        piece.GetTransform().SetLocalPosition({(col - 1) * pitch, (0.5f - row) * pitch, 0});
        auto& sprite = piece.AddComponent<engine::SpriteRenderer>();
        sprite.SetSprite("board", "item_0" + std::to_string(i + 1));
        auto& collider = piece.AddComponent<engine::BoxCollider>();
        collider.SetSize({pitch, pitch, 0});
        auto& sparkle = piece.AddComponent<engine::ParticleSystem>();
        sparkle.bursts = {{0, 24}};
        sparkle.startSpeed = {1.0f, 2.5f};
        sparkle.startLifetime = {0.4f, 0.8f};
        sparkle.startSize = {0.06f, 0.14f};
        sparkle.startColor = {1.0f, 0.95f, 0.6f, 1.0f};
        sparkle.gravity = {0, -4.0f};
        sparkle.endAlphaScale = 0;
        sparkle.SetBlend(engine::BlendMode::Additive);
        sparkle.SetSortingOrder(1);
        piece.AddComponent<PlaceholderPiece>(i * 0.9f);
    }
}

int Usage()
{
    std::fprintf(stderr, "usage: threematch [--screenshot FILE] [--frames N] [--size WxH]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string screenshot;
    int frames = 0;
    engine::SdlBackend::Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--screenshot" && i + 1 < argc)
            screenshot = argv[++i];
        else if (arg == "--frames" && i + 1 < argc)
            frames = std::atoi(argv[++i]);
        else if (arg == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2)
                return Usage();
        } else if (arg == "--help" || arg == "-h")
            return Usage();
    }
    options.offscreen = !screenshot.empty();
    if (options.offscreen && frames <= 0)
        frames = 60;

    engine::Resources::SetRoot(THREEMATCH_RES_DIR);
    engine::RenderTypes::Register();
    auto backend = engine::SdlBackend::Create(options);
    if (!backend)
        return 1;
    engine::Renderer& renderer = backend->GetRenderer();
    renderer.SetClearColor({0.16f, 0.12f, 0.24f, 1});

    if (!options.offscreen) {
        if (auto mixer = engine::MixerAudioBackend::Open())
            engine::AudioBackend::Set(std::move(mixer));
    }

    int status = 0;
    {
        engine::Engine engine;
        engine.SetBackend(backend.get());
        engine.SetScreenSize(renderer.Width(), renderer.Height());
        engine::Atlas::LoadAll(renderer.Handle(), (engine::Resources::Root() / "atlases").string(), backend->ContentScale());
        engine.RegisterScene("Placeholder", BuildPlaceholder);
        engine.LoadScene("Placeholder");
        backend->Run(engine, frames);
        if (!screenshot.empty() && !renderer.SaveFrame(screenshot))
            status = 1;
    }
    engine::Atlas::UnloadAll();
    engine::AudioBackend::Set(nullptr);
    return status;
}
