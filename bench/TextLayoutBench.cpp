#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextLayout.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// A window notice: a few wrapped lines with markup, as labels show when a window opens.
const char* kNotice =
    "Clear the stage with [FFD700]3 stars[-] to open the next one. Boosters bought now are kept for later "
    "stages, [s]100[/s] 80 coins.";
const char* kMixed = "Stage 12 \uC2A4\uD14C\uC774\uC9C0 \u30B9\u30C6\u30FC\u30B8 \u0627\u0644\u0645\u0631\u062D\u0644\u0629 \u0E14\u0E48\u0E32\u0E19";

void Layout(benchmark::State& state, const char* text, int maxWidth)
{
    TextLayoutSettings s;
    s.pixelSize = 32;
    s.maxWidth = maxWidth;
    s.font = FontLibrary::Instance().Default(true);
    TextLayout::Build(text, s);  // fonts opened before timing
    for (auto _ : state) {
        TextLayout layout = TextLayout::Build(text, s);
        benchmark::DoNotOptimize(layout.Height());
    }
}

void BM_LayoutWrappedNotice(benchmark::State& state) { Layout(state, kNotice, 420); }
BENCHMARK(BM_LayoutWrappedNotice);

void BM_LayoutMixedScripts(benchmark::State& state) { Layout(state, kMixed, 0); }
BENCHMARK(BM_LayoutMixedScripts);

// Layout plus rasterising with an outline: what a label pays when its text changes.
void BM_RenderOutlinedNotice(benchmark::State& state)
{
    TextLayoutSettings s;
    s.pixelSize = 32;
    s.maxWidth = 420;
    s.outline = 3;
    s.font = FontLibrary::Instance().Default(true);
    TextLayout::Build(kNotice, s).Render();
    for (auto _ : state) {
        SurfacePtr image = TextLayout::Build(kNotice, s).Render();
        benchmark::DoNotOptimize(image.get());
    }
}
BENCHMARK(BM_RenderOutlinedNotice);

}  // namespace
