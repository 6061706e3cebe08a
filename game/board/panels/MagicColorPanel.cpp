#include "game/board/panels/MagicColorPanel.h"
