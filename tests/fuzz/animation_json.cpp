// An animation file read both as a clip and as a controller, sampled and played on a small tree.
#include "tests/support/EngineHarness.h"

#include "engine/core/Log.h"
#include "engine/io/JsonText.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The sink discards what it is handed, so log lines raised by malformed input do not pile up
    // in the fuzzer's output.
    engine::Log::SetSink([](engine::Log::Level, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built on the first input and kept until the process ends, so objects created for one input
    // have to be destroyed before the next.
    static EngineHarness* harness = new EngineHarness();
    std::string fault;
    std::optional<nlohmann::json> json =
        engine::JsonText::Parse({reinterpret_cast<const char*>(data), size}, fault);
    if (!json)
        return 0;
    engine::Object& root = harness->Create("Root");
    engine::Object& icon = harness->Create("Icon", &root);
    harness->Create("Glow", &icon);
    icon.AddComponent<engine::SpriteRenderer>();
    if (std::optional<engine::AnimationClip> clip = engine::AnimationClip::FromJson(*json, "fuzz")) {
        // Times before the start, at it, shortly after, exactly at the end and well past it. For a
        // zero-length clip the last two become 0 and 1.
        for (float t : {-1.0f, 0.0f, 0.3f, clip->Length(), clip->Length() * 2 + 1})
            clip->Sample(root, t);
    }
    if (auto controller = engine::AnimatorController::FromJson(*json, "fuzz")) {
        auto& animator = root.AddComponent<engine::Animator>();
        // The controller is moved into an object the animator owns, so the states below are read
        // back through the animator.
        animator.SetOwnedController(std::make_unique<engine::AnimatorController>(std::move(*controller)));
        for (const auto& state : animator.Controller()->States())
            animator.Play(state.name);
        animator.Advance(0.5f);
        harness->Step(3);
    }
    root.Destroy();
    harness->Step();
    return 0;
}
