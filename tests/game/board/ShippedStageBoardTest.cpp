/*
 * Loads packed stages 1 to 5 one at a time, builds each into a board, and checks the 81 cells
 * against the stage data the match holds. The cell loop derives an expected panel list, floor,
 * hole and drop directions from the data, then compares them with the built cell. Conveyor belts
 * are tallied across the loop and compared with the static belt list at the end.
 */
#include "tests/game/board/BoardTestField.h"

#include "game/board/Panel.h"
#include "game/core/DataManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Picks out the panel kinds that must not show up in a cell's m_listPanel. The enum is cast to int
// because one group is recognised by its range, -33 to -30 with both ends included.
bool Special(PanelType t)
{
    int v = static_cast<int>(t);
    return (v >= -33 && v <= -30) || t == PanelType::ConveyerBelt;
}

class ShippedStage : public testing::TestWithParam<int> {
protected:
    BoardTestField f;
};

} // namespace

// The packed stages build cell by cell into what their files say.
TEST_P(ShippedStage, BuildsEveryCellFromTheStageFile)
{
    DataManager::SetZipCode(std::nullopt);
    std::optional<Stage> loaded = DataManager::LoadStage(GetParam(), 0);
    // This has to stop the test, because the next line dereferences the optional.
    ASSERT_TRUE(loaded) << "stage " << GetParam() << " did not load";
    f.Build(*loaded);
    // The expectations are read through the match, so Build must have run before this line.
    const Stage& stage = *f.match->m_CSD;
    ASSERT_EQ(f.match->m_ListBoard.size(), 81u);
    std::size_t belts = 0;
    for (int i = 0; i < 81; ++i) {
        SCOPED_TRACE("cell " + std::to_string(i));
        Board* b = f.Cell(i);
        EXPECT_EQ(b->Index(), i);
        // The lists are compared as whole vectors, so panel order and duplicates count as well as
        // the kinds.
        std::vector<PanelType> expected;
        bool floor = false, hole = false;
        for (const PanelData& d : stage.panels[static_cast<std::size_t>(i)].listinfo) {
            if (d.paneltype == PanelType::Default_Full)
                floor = true;
            else if (Special(d.paneltype))
                belts += d.paneltype == PanelType::ConveyerBelt;
            else
                expected.push_back(d.paneltype);
            hole = hole || d.paneltype == PanelType::Default_Empty;
        }
        std::vector<PanelType> built;
        for (const Panel* p : b->m_listPanel) {
            ASSERT_NE(p, nullptr);
            built.push_back(p->m_PanelType);
        }
        EXPECT_EQ(built, expected);
        EXPECT_EQ(b->m_defaultPanel != nullptr, floor);
        EXPECT_EQ(b->IsEmptyPanel(), hole);
        EXPECT_EQ(b->IsPanelFixed(), hole);

        // List is not expected among the built directions, and a cell left with none is expected
        // to drop U. For example {List} becomes {} and then {U}.
        std::vector<DROP_DIR> dirs = (*stage.DropDirs)[static_cast<std::size_t>(i)];
        if (auto list = std::find(dirs.begin(), dirs.end(), DROP_DIR::List); list != dirs.end())
            dirs.erase(list);
        if (dirs.empty())
            dirs.push_back(DROP_DIR::U);
        EXPECT_EQ(b->m_PossibleDropDirs, dirs);
        EXPECT_EQ(b->Drops().size(), dirs.size());
    }
    // The list is static and the tally covers this stage alone, so belts left over from a
    // previously built stage would fail here.
    EXPECT_EQ(Board::ListConveyerBeltPanel.size(), belts);
}

INSTANTIATE_TEST_SUITE_P(Stages, ShippedStage, testing::Values(1, 2, 3, 4, 5));
