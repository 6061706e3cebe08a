#pragma once

// Every shared enumeration of the game, for files that want them all.
#include "game/core/AppEnums.h"
#include "game/core/BoardEnums.h"
#include "game/core/MissionEnums.h"
#include "game/core/SpawnEnums.h"
#include "game/core/StateEnums.h"
