#include "game/board/items/LineXItem.h"
