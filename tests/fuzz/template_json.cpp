// A template file: parsed, then built into objects with every component type of the engine and
// the board bound from its fields, run for a frame and destroyed.
#include "tests/support/EngineHarness.h"

#include "game/ability/EffectTemplateTypes.h"
#include "game/board/BoardTemplateTypes.h"

#include "engine/core/Log.h"
#include "engine/io/Template.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UIComponents.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::Log::SetSink([](engine::Log::Level, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static EngineHarness* harness = [] {
        auto* h = new EngineHarness();
        engine::RenderTypes::Register();
        engine::UIComponents::RegisterAll();
        RegisterBoardTemplateTypes();
        RegisterEffectTemplateTypes();
        return h;
    }();
    std::optional<engine::Template> t =
        engine::Template::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    if (!t)
        return 0;
    engine::Object* made = t->Instantiate(nullptr);
    harness->Step();
    if (made)
        made->Destroy();
    harness->Step();
    return 0;
}
