#include "game/board/panels/CreatorEmptyPanel.h"
