#include "game/match/steps/ClearStep.h"

// Its work arrives with the rest of the move's steps; until then it keeps the base behaviour.
