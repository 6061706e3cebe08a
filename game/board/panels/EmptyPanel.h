#pragma once

#include "game/board/Panel.h"

// A hole: a cell outside the playable area.
class EmptyPanel : public Panel {
};
