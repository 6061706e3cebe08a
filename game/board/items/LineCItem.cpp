#include "game/board/items/LineCItem.h"
