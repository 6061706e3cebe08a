#include "game/board/panels/EmptyPanel.h"
