#include "game/match/steps/MissionStep.h"

// Its work arrives with the rest of the move's steps; until then it keeps the base behaviour.
