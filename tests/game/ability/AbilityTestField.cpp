/*
 * Stands in for the ability runner on a test board: the hits, jams, sounds and starts that an
 * ability asks for land in lists instead of acting on the cells. Tests put pieces, start an
 * ability, advance the harness and read the lists back. The lists only grow until they are
 * cleared.
 */
#include "tests/game/ability/AbilityTestField.h"

#include "game/board/panels/CakePanel.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace {

// Owns tasks handed to it, as the display owns a booster's.
class TaskRunnerComponent : public engine::Component {};

} // namespace

std::vector<int> RecordingAbilityManager::HitCells() const
{
    std::vector<int> out;
    for (const AbilityHit& h : hits)
        out.push_back(h.cell);
    return out;
}

int RecordingAbilityManager::HitsOn(int cell) const
{
    return static_cast<int>(std::count_if(hits.begin(), hits.end(), [cell](const AbilityHit& h) { return h.cell == cell; }));
}

std::vector<int> RecordingAbilityManager::HitCellsBetween(float from, float to) const
{
    // Both ends are inclusive with a slack of 1e-4, so frame times summed in floats still match:
    // with to = 0.7, a hit at 0.70005 is kept. Adjoining windows both report a hit on their shared
    // bound.
    std::vector<int> out;
    for (const AbilityHit& h : hits)
        if (h.time >= from - 1e-4f && h.time <= to + 1e-4f)
            out.push_back(h.cell);
    return out;
}

void RecordingAbilityManager::Forget()
{
    // jamStops stays, because it is set up by the test rather than recorded.
    hits.clear();
    consumed.clear();
    jams.clear();
    sounds.clear();
    started.clear();
}

void RecordingAbilityManager::BrustCell(Board* cell, bool rangebrust, float delay, bool, bool comboscore)
{
    hits.push_back({cell->Index(), engine::Time::Now(), rangebrust, delay, comboscore});
}

void RecordingAbilityManager::ConsumeCell(Board* cell)
{
    // Recorded before the base call, which runs the cell's own part.
    consumed.push_back(cell->Index());
    AbilityManager::ConsumeCell(cell);
}

void RecordingAbilityManager::JamCell(Board* cell, float delay) { jams.emplace_back(cell->Index(), delay); }

bool RecordingAbilityManager::JamCarry(Board* cell, bool jam)
{
    if (jam)
        jams.emplace_back(cell->Index(), 0.0f);
    // The result tells whether the jam carries on past this cell. With jamStops = {12}, a jammed
    // shot at cell 12 is recorded but returns false, while at 13 it returns true.
    return jam && !jamStops.count(cell->Index());
}

void RecordingAbilityManager::PlaySound(const std::string& clip) { sounds.push_back(clip); }

void RecordingAbilityManager::OnAbilityStarted(const char* name, const Board* centre)
{
    started.emplace_back(name, centre ? centre->Index() : -1);
}

AbilityTestField::AbilityTestField()
{
    // This count is static and outlives the field, so it is zeroed here and again in the
    // destructor to keep tests independent.
    CakePanel::CakePanelAbility = 0;
    ability = &harness.Create("Ability").AddComponent<RecordingAbilityManager>();
    missions = &harness.Create("Missions").AddComponent<RecordingMissions>();
    runner = &harness.Create("Runner").AddComponent<TaskRunnerComponent>();
    Build(FloorStage());
    harness.Step();
}

AbilityTestField::~AbilityTestField() { CakePanel::CakePanelAbility = 0; }

Item* AbilityTestField::Put(int x, int y, ItemType type, ColorType color)
{
    return Cell(x, y)->GenItem(type, color, false, false);
}

// Writes all 81 cells, so call it before putting the test's own pieces.
void AbilityTestField::FillQuiet()
{
    // Alternating two colours in a checker never makes three in a row.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            Put(x, y, ItemType::Normal, (x + y) % 2 ? ColorType::GREEN : ColorType::BLUE);
}
