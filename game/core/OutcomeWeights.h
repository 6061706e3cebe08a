#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The weight rows behind the outcome tables: one row per setting, one weight per
// outcome, drawn against each row's total.
class OutcomeWeights {
public:
    using Rows = std::vector<std::vector<int>>;

    // Per row, the sum of all its weights, however long the row is.
    static std::vector<int> Totals(const Rows& rows);
    // Per row, the sum of the weights in the columns whose bit is set in columns.
    static std::vector<int> Totals(const Rows& rows, std::uint32_t columns);

    // Why the rows cannot be drawn from (not one row per setting, a negative
    // weight, a total past the int range); none when they are sound.
    static std::optional<std::string> Check(const Rows& rows, std::size_t settings);
};
