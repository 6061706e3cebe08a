/*
 * Lists the swaps a 9 by 9 board would accept by trying each cell with its neighbours at x + 1 and
 * y + 1, so no pair appears twice.
 */
#include "tests/support/AcceptedSwaps.h"

#include "game/board/Board.h"
#include "game/board/Item.h"

#include <utility>

std::vector<Swap> AcceptedSwaps(const std::vector<Board*>& cells)
{
    auto at = [&cells](int x, int y) -> Board* {
        // Without the range check, x = 9 on row 0 would read index 9, which is the cell (0, 1).
        return x >= 0 && x < 9 && y >= 0 && y < 9 ? cells[static_cast<std::size_t>(x + 9 * y)] : nullptr;
    };
    std::vector<Swap> swaps;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                Board* a = at(x, y);
                Board* b = at(x + dx, y + dy);
                if (!a || !b || !a->IsNowItemSwitch() || !b->IsNowItemSwitch())
                    continue;
                bool combine = a->m_item->CheckCombine(b->m_item->m_ItemType) ||
                    b->m_item->CheckCombine(a->m_item->m_ItemType);
                std::swap(a->m_item, b->m_item);
                bool match = !a->FindMatchesAround().empty() || !b->FindMatchesAround().empty();
                // The trial ran on the real cells, so the pieces go back before the next pair.
                std::swap(a->m_item, b->m_item);
                if (combine || match)
                    swaps.push_back({x, y, x + dx, y + dy});
            }
    return swaps;
}
