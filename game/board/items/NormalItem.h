#pragma once

#include "game/board/Item.h"

// A plain coloured piece.
class NormalItem : public Item {
};
