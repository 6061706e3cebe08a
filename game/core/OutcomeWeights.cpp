/*
 * Adds up weight rows and checks that they can be drawn from. Both totals share one loop and
 * differ only in the test that picks the columns. The totals add in plain int, so they rely on
 * rows that Check accepts; Check itself adds in a wider type to see a sum past that range.
 */
#include "game/core/OutcomeWeights.h"

#include <limits>

namespace {

template <typename Counts>
std::vector<int> SumRows(const OutcomeWeights::Rows& rows, Counts counts)
{
    std::vector<int> totals(rows.size(), 0);
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t column = 0; column < rows[row].size(); ++column)
            if (counts(column))
                totals[row] += rows[row][column];
    return totals;
}

} // namespace

std::vector<int> OutcomeWeights::Totals(const Rows& rows)
{
    return SumRows(rows, [](std::size_t) { return true; });
}

std::vector<int> OutcomeWeights::Totals(const Rows& rows, std::uint32_t columns)
{
    // Shifting a 32-bit value by 32 or more is undefined, so the range test comes first and later
    // columns never count. A mask of 0x1F picks columns 0 to 4.
    return SumRows(rows, [columns](std::size_t column) { return column < 32 && (columns >> column) & 1u; });
}

std::optional<std::string> OutcomeWeights::Check(const Rows& rows, std::size_t settings)
{
    if (rows.size() != settings)
        return "List_Prob has " + std::to_string(rows.size()) + " rows, expected " + std::to_string(settings);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        long long total = 0;
        for (int weight : rows[row]) {
            if (weight < 0)
                return "List_Prob[" + std::to_string(row) + "] has a negative weight";
            total += weight;
        }
        // The draw sums the row as an int; past that range it would wrap negative.
        if (total > std::numeric_limits<int>::max())
            return "List_Prob[" + std::to_string(row) + "] adds up past " +
                   std::to_string(std::numeric_limits<int>::max());
    }
    return std::nullopt;
}
