/*
 * Times two uses of the text table: parsing the whole of it into rows, and looking up one text by
 * id in a manager that has loaded it. Both take the table from one helper, which gives an empty
 * string when the file cannot be read.
 */
#include "game/core/LocalizingT.h"
#include "game/core/TableDataManager.h"
#include "game/core/TableReader.h"

#include "engine/io/Files.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string ShippedText()
{
    // The two parent steps are folded as text, without touching the disk: a/b/c/../../assets
    // becomes a/assets.
    const auto path =
        (std::filesystem::path(THREEMATCH_TEST_DATA) / ".." / ".." / "assets" / "tables" / "Text.txt").lexically_normal();
    return engine::Files::ReadText(path).value_or("");
}

// Reading the whole text table, as the start-up does once.
void BM_ReadTextTable(benchmark::State& state)
{
    const std::string text = ShippedText();
    if (text.empty())
        state.SkipWithError("the text table is missing");
    for (auto _ : state) {
        // A fresh list each iteration, so growing and freeing it is part of the measured time.
        std::vector<LocalizingT> rows;
        TableReader::Read<LocalizingT>(text, [&](LocalizingT row) { rows.push_back(std::move(row)); });
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_ReadTextTable);

// One label refresh: a text lookup by id, here one near the end of the table.
void BM_GetLocalizeText(benchmark::State& state)
{
    const std::string text = ShippedText();
    TableDataManager manager;
    // Gives the same text whatever name is asked for. The lambda holds a reference to the local
    // string, which is declared before the manager and so outlives it.
    manager.SetTextSource([&text](const std::string&) { return std::optional<std::string>(text); });
    manager.Load_LocalizingTable();
    manager.SetCurrentLanguage(TableDataManager::Language::JA);
    if (manager.m_LocalizingData.empty())
        state.SkipWithError("the text table is missing");
    for (auto _ : state)
        benchmark::DoNotOptimize(manager.GetLocalizeText(289));
}
BENCHMARK(BM_GetLocalizeText);

} // namespace
