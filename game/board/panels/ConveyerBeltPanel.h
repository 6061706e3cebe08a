#pragma once

#include "game/board/Panel.h"

// One cell of a conveyor belt.
class ConveyerBeltPanel : public Panel {
};
