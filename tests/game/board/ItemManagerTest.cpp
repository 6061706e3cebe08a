/*
 * Checks when the item manager lets an obstacle piece spawn, running two parameterised tests over
 * one table of obstacle kinds. A table entry wraps a kind's stage settings and manager calls in
 * lambdas, so a test body can ask, spawn and end a move without knowing the kind. Both
 * parameterised tests build the stage, call Init and only then ask. Two plain tests cover the cage
 * that keys need and the colour and probability tables.
 */
#include "tests/game/board/BoardTestField.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Written positionally in the cases below: {1, 3, 2, 1} means at least 1 and at most 3 alive,
// every 2nd move, 1 per move.
struct Limits {
    int minExist, maxExist, interval, spawnCnt;
};

// What the pacing tests need of one spawned obstacle kind.
struct Kind {
    const char* name;
    ItemType type;
    // Spawn lines apply to creators too (not only to the field's top edge).
    bool lineAlways;
    bool blockedInBonusTime;
    std::function<void(Stage&, Limits)> set;
    std::function<std::vector<bool>&(Stage&)> line;
    std::function<std::optional<std::vector<bool>>&(Stage&)> lineY;
    // The bool is true for a spawn at the field's top edge and false for a creator. Asking is not
    // always a pure query: a yes for a key already raises Key_SpawnCnt, before any piece is made.
    std::function<bool(ItemManager&, const Board&, bool)> ask;
    std::function<void(ItemManager&)> apply;
    std::function<int&(ItemManager&)> intervalCounter;
};

// Expands to three lambdas that fill set, line and lineY, so those fields of Kind must stay
// adjacent and in that order. KIND_SETTINGS(Key) writes s.Key_MinExist and its siblings, and hands
// out s.KeySpawnLine and s.KeySpawnLineY by reference, so tests can edit them.
#define KIND_SETTINGS(K)                                                                                              \
    [](Stage& s, Limits l) {                                                                                          \
        s.K##_MinExist = l.minExist;                                                                                  \
        s.K##_MaxExist = l.maxExist;                                                                                  \
        s.K##_Interval = l.interval;                                                                                  \
        s.K##_SpawnCnt = l.spawnCnt;                                                                                  \
    },                                                                                                                \
        [](Stage& s) -> std::vector<bool>& { return s.K##SpawnLine; },                                                \
        [](Stage& s) -> std::optional<std::vector<bool>>& { return s.K##SpawnLineY; }

// An entry here enters a kind in both suites: six kinds give 30 pacing tests and 6 rule tests.
// Donut, Mystery and Chameleon drop the top flag because their manager calls take none, which is
// why lineAlways is true for these three.
const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds = {
        {"Spiral", ItemType::Spiral, false, false, KIND_SETTINGS(Spiral),
            [](ItemManager& m, const Board& b, bool top) { return m.IsCreateSpiral(b, top); },
            [](ItemManager& m) { m.Spiral_IntervalApply(); }, [](ItemManager& m) -> int& { return m.Spiral_Interval; }},
        {"Donut", ItemType::Donut, true, false, KIND_SETTINGS(Donut),
            [](ItemManager& m, const Board& b, bool) { return m.IsCreateDonut(b); },
            [](ItemManager& m) { m.Donut_IntervalApply(); }, [](ItemManager& m) -> int& { return m.Donut_Interval; }},
        {"TimeBomb", ItemType::TimeBomb, false, true, KIND_SETTINGS(TimeBomb),
            [](ItemManager& m, const Board& b, bool top) { return m.IsCreateTimeBomb(b, top); },
            [](ItemManager& m) { m.TimeBomb_IntervalApply(); },
            [](ItemManager& m) -> int& { return m.TimeBomb_Interval; }},
        {"Mystery", ItemType::Mystery, true, true, KIND_SETTINGS(Mystery),
            [](ItemManager& m, const Board& b, bool) { return m.IsCreateMystery(b); },
            [](ItemManager& m) { m.Mystery_IntervalApply(); },
            [](ItemManager& m) -> int& { return m.Mystery_Interval; }},
        {"Chameleon", ItemType::Chameleon, true, true, KIND_SETTINGS(Chameleon),
            [](ItemManager& m, const Board& b, bool) { return m.IsCreateChameleon(b); },
            [](ItemManager& m) { m.Chameleon_IntervalApply(); },
            [](ItemManager& m) -> int& { return m.Chameleon_Interval; }},
        {"Key", ItemType::Key, false, true, KIND_SETTINGS(Key),
            [](ItemManager& m, const Board& b, bool top) { return m.IsCreateKey(b, top); },
            [](ItemManager& m) { m.Key_IntervalApply(); }, [](ItemManager& m) -> int& { return m.Key_Interval; }},
    };
    return kinds;
}

// The length of spawnsPerMove sets how many moves are played. attemptsPerMove has to exceed the
// expected counts, so that a limit stops the spawning and not a lack of asking.
struct PacingCase {
    const char* name;
    Limits limits;
    int attemptsPerMove;
    std::vector<int> spawnsPerMove;
};

struct Param {
    Kind kind;
    PacingCase pacing;
};

void PrintTo(const Param& p, std::ostream* os) { *os << p.kind.name << "/" << p.pacing.name; }

// A stage of floors with every spawn line on and a bottle cage, so keys may come.
Stage SpawnStage(const Kind& kind, Limits limits)
{
    Stage stage = BoardTestField::FloorStage();
    stage.panels[80].listinfo.push_back({PanelType::Bottle_Cage, 3, 0, std::nullopt});
    kind.set(stage, limits);
    kind.line(stage).assign(9, true);
    kind.lineY(stage) = std::vector<bool>(9, true);
    return stage;
}

class Pacing : public testing::TestWithParam<Param> {
protected:
    BoardTestField f;
};

} // namespace

TEST_P(Pacing, SpawnsFollowTheStageLimitsMoveByMove)
{
    const Kind& kind = GetParam().kind;
    const PacingCase& c = GetParam().pacing;
    f.Build(SpawnStage(kind, c.limits));
    f.items->Init();
    int cell = 0;
    std::vector<int> spawned;
    for (std::size_t move = 0; move < c.spawnsPerMove.size(); ++move) {
        int n = 0;
        for (int attempt = 0; attempt < c.attemptsPerMove; ++attempt) {
            // The index advances only after a spawn, so a refusal asks for the same cell again.
            // The modulo stays within the first eight rows of nine, clear of the cage at index 80,
            // cell (8, 8).
            Board* b = f.Cell(cell % 72);
            // A true answer promises the piece; it counts as alive from here on.
            if (kind.ask(*f.items, *b, true)) {
                ASSERT_NE(b->GenItem(kind.type, ColorType::Rnd, false, false), nullptr);
                ++cell;
                ++n;
            }
        }
        spawned.push_back(n);
        // Nothing else runs between two moves, so this call has to step the interval and also
        // reopen the per-move count. Without the second effect the 0, 2, 2 case would stop after
        // its first two pieces.
        kind.apply(*f.items);
    }
    EXPECT_EQ(spawned, c.spawnsPerMove);
}

namespace {

// Nothing is destroyed during a run, so the alive count is the running sum of the expected row and
// ends at maxExist: 3 + 1 + 1 = 5 in the second case. In the every-3rd case the first spawning
// move gives 2, the minimum, although the per-move count is 1; later ones give 1 until 4 are
// alive.
std::vector<Param> PacingParams()
{
    const PacingCase cases[] = {
        // One per move once one is alive, none right after a spawning move, never more than 3.
        {"min1_max3_every2nd_1", {1, 3, 2, 1}, 4, {0, 0, 1, 0, 1, 0, 1, 0, 0}},
        // Below the minimum the per-move count does not limit: up to 3 at once, then one per move.
        {"min3_max5_every_1", {3, 5, 0, 1}, 5, {3, 1, 1, 0}},
        {"min0_max10_interval1_2", {0, 10, 1, 2}, 5, {0, 2, 2}},
        {"min2_max4_every3rd_1", {2, 4, 3, 1}, 4, {0, 0, 0, 2, 0, 0, 1, 0, 0, 1, 0, 0, 0}},
        {"max0_never", {0, 0, 0, 5}, 3, {0, 0}},
    };
    std::vector<Param> out;
    for (const Kind& k : Kinds())
        for (const PacingCase& c : cases)
            out.push_back({k, c});
    return out;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Obstacles, Pacing, testing::ValuesIn(PacingParams()),
    [](const testing::TestParamInfo<Param>& info) {
        return std::string(info.param.kind.name) + "_" + info.param.pacing.name;
    });

class SpawnRules : public testing::TestWithParam<Kind> {
protected:
    BoardTestField f;
};

TEST_P(SpawnRules, LinesBonusTimeAndCarriedCounters)
{
    const Kind& kind = GetParam();
    // Room for 50 alive and 50 per move, with no interval, so a refusal in this test comes from
    // the lines or the match state and not from pacing.
    Stage stage = SpawnStage(kind, {0, 50, 0, 50});
    stage.isUseGravity = true;
    stage.DropDirs = std::vector<std::vector<DROP_DIR>>(81, std::vector<DROP_DIR>{DROP_DIR::U});
    kind.line(stage)[3] = false;
    (*kind.lineY(stage))[6] = false;
    f.Build(stage);
    f.items->Init();

    // Column 3 and row 6 are off the lines: the top edge never spawns there, creators may.
    for (Board* b : {f.Cell(3, 0), f.Cell(0, 6)}) {
        EXPECT_FALSE(kind.ask(*f.items, *b, true));
        EXPECT_EQ(kind.ask(*f.items, *b, false), !kind.lineAlways);
    }
    EXPECT_TRUE(kind.ask(*f.items, *f.Cell(4, 0), true));

    // Row lines count only on gravity stages, and a stage saved without them spawns on every row.
    f.match->m_CSD->isUseGravity = false;
    EXPECT_TRUE(kind.ask(*f.items, *f.Cell(0, 6), true));
    // Gravity has to be back on before the row line is removed, or the yes below would only repeat
    // the check without gravity.
    f.match->m_CSD->isUseGravity = true;
    kind.lineY(*f.match->m_CSD).reset();
    EXPECT_TRUE(kind.ask(*f.items, *f.Cell(0, 6), true));

    f.match->m_MatchState = MatchState::BonusTime;
    EXPECT_EQ(kind.ask(*f.items, *f.Cell(4, 0), true), !kind.blockedInBonusTime);
    f.match->m_MatchState = MatchState::Playing;

    // A new stage restarts the spiral, donut and time-bomb pacing; the others carry over the run.
    for (int i = 0; i < 4; ++i)
        kind.apply(*f.items);
    f.items->Init();
    // Four applies bring the counter from 0 to 4. The second Init clears it for the three kinds
    // named here and leaves 4 for Mystery, Chameleon and Key.
    bool perStage = kind.type == ItemType::Spiral || kind.type == ItemType::Donut || kind.type == ItemType::TimeBomb;
    EXPECT_EQ(kind.intervalCounter(*f.items), perStage ? 0 : 4);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, SpawnRules, testing::ValuesIn(Kinds()),
    [](const testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

TEST(ItemManagerRules, KeysNeedABottleCage)
{
    BoardTestField f;
    Stage stage = BoardTestField::FloorStage();
    stage.Key_MaxExist = 5;
    stage.Key_SpawnCnt = 5;
    stage.KeySpawnLine.assign(9, true);
    f.Build(stage);
    f.items->Init();
    EXPECT_TRUE(Board::ListBottlePanel.empty());
    EXPECT_FALSE(f.items->IsCreateKey(*f.Cell(4, 0), true));
    EXPECT_FALSE(f.items->IsCreateKey(*f.Cell(4, 0), false));
    EXPECT_FALSE(f.items->Key_Create);
    // A cage added in mid-stage counts at once, without another Init. The two refusals above used
    // up nothing, so Key_SpawnCnt reads 1 after the first yes.
    f.Cell(7, 7)->GenPanel(PanelType::Bottle_Cage, 2, 0, "");
    EXPECT_TRUE(f.items->IsCreateKey(*f.Cell(4, 0), true));
    EXPECT_TRUE(f.items->Key_Create);
    EXPECT_EQ(f.items->Key_SpawnCnt, 1);
}

TEST(ItemManagerRules, TintsAndTheProbabilityTables)
{
    BoardTestField f;
    f.Build(BoardTestField::FloorStage());
    // A tint is stored at its colour's value less one, so RED reads entry 0 and ORANGE entry 5.
    engine::Color red = f.items->GetColor(ColorType::RED);
    EXPECT_EQ(red.r, f.items->m_itemColor[0].r);
    engine::Color orange = f.items->GetColor(ColorType::ORANGE);
    EXPECT_EQ(orange.g, f.items->m_itemColor[5].g);
    // Neither value has an entry, so the answer is opaque white, whose four channels of 1 add up
    // to 4.
    for (ColorType c : {ColorType::Rnd, static_cast<ColorType>(12)}) {
        engine::Color w = f.items->GetColor(c);
        EXPECT_EQ(w.r + w.g + w.b + w.a, 4.0f);
    }
    engine::Color any = f.items->GetColor(ColorType::None);
    bool fromTable = false;
    for (const engine::Color& c : f.items->m_itemColor)
        fromTable = fromTable || (c.r == any.r && c.g == any.g && c.b == any.b);
    EXPECT_TRUE(fromTable);
    // With two entries left BLUE has none, and gets white instead of a read past the end.
    f.items->m_itemColor.resize(2);
    EXPECT_EQ(f.items->GetColor(ColorType::BLUE).r, 1.0f);

    // The shipped tables load at the first stage start, with their totals.
    f.items->Init();
    ASSERT_EQ(f.items->m_MysteryData.total.size(), f.items->m_MysteryData.List_Prob.size());
    ASSERT_EQ(f.items->m_S_TreeData.total.size(), f.items->m_S_TreeData.List_Prob.size());
    int sum = 0;
    for (int w : f.items->m_S_TreeData.List_Prob[0])
        sum += w;
    EXPECT_EQ(f.items->m_S_TreeData.total[0], sum);
    EXPECT_GT(sum, 0);
}
