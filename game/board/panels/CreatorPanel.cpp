#include "game/board/panels/CreatorPanel.h"
