/*
 * Creates the recording missions before the floor board is built, then puts the match into the
 * player's wait.
 */
#include "tests/game/board/items/ObstacleTestField.h"

ObstacleTestField::ObstacleTestField()
{
    missions = &harness.Create("Missions").AddComponent<ObstacleMissions>();
    Build(FloorStage());
    match->m_MatchState = MatchState::Playing;
    match->m_StepType = StepType::Wait;
    match->m_TouchState = TouchState::Switching;
}
