#pragma once

#include "game/board/Panel.h"

// A creator that makes special pieces in the cell it feeds.
class CreatorPanel : public Panel {
};
