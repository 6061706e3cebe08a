#include "game/board/items/GhostItem.h"
