#include "game/board/items/RainbowItem.h"
