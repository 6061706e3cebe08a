#include "game/board/items/BonusBombItem.h"
