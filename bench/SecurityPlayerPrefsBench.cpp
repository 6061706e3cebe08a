#include "game/core/SecurityPlayerPrefs.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void Bind()
{
    static bool bound = false;
    if (bound)
        return;
    const auto file = std::filesystem::temp_directory_path() / "threematch-bench-preferences.json";
    std::filesystem::remove(file);
    SecurityPlayerPrefs::Init({"benchkeyphrase0123456789abcdef", "BenchValuePhrase0123456789abcdefghijkl", "b3nchSlt"}, file);
    bound = true;
}

// A typed write: key hash, value hash and one AES pass.
void BM_StoreSetInt(benchmark::State& state)
{
    Bind();
    int i = 0;
    for (auto _ : state)
        SecurityPlayerPrefs::SetInt("MyGold", ++i);
}
BENCHMARK(BM_StoreSetInt);

// A typed read: key hash, Base64, AES, value hash check.
void BM_StoreGetInt(benchmark::State& state)
{
    Bind();
    SecurityPlayerPrefs::SetInt("MyGold", 12345);
    for (auto _ : state)
        benchmark::DoNotOptimize(SecurityPlayerPrefs::GetInt("MyGold", 0));
}
BENCHMARK(BM_StoreGetInt);

// A stage record's JSON text, the longest value the game reads often.
void BM_StoreGetStageRecord(benchmark::State& state)
{
    Bind();
    SecurityPlayerPrefs::SetString("SSD_1", R"({"BestScore":48210,"BestStartCnt":3,"FailCount":0,"TotalPlayCnt":12,"TotalClearCnt":9,"TotalFailCnt":3})");
    for (auto _ : state)
        benchmark::DoNotOptimize(SecurityPlayerPrefs::GetString("SSD_1", "-1"));
}
BENCHMARK(BM_StoreGetStageRecord);

// Writing the whole store to disk with a flush, as every wallet change does (300 stage records).
void BM_StoreSave(benchmark::State& state)
{
    Bind();
    for (int stage = 1; stage <= 300; ++stage)
        SecurityPlayerPrefs::SetString("SSD_" + std::to_string(stage), R"({"BestScore":48210,"BestStartCnt":3})");
    for (auto _ : state)
        benchmark::DoNotOptimize(SecurityPlayerPrefs::Save());
}
BENCHMARK(BM_StoreSave)->Unit(benchmark::kMillisecond);

} // namespace
