#include "game/board/items/BonusCrossItem.h"
