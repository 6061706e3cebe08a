#include "game/board/items/BombItem.h"
