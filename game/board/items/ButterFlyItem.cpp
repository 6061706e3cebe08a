#include "game/board/items/ButterFlyItem.h"
