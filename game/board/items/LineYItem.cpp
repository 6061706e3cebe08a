#include "game/board/items/LineYItem.h"
