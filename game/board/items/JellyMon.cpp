#include "game/board/items/JellyMon.h"

void JellyMon::JellyMonDrop(Board*) {}
