#pragma once

#include "game/board/Panel.h"

// A marker that recolours its piece each move.
class MagicColorPanel : public Panel {
};
