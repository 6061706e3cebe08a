#include "game/board/items/NormalItem.h"
