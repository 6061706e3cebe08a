#include "game/board/panels/ConveyerBeltPanel.h"
