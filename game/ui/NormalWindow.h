#pragma once

#include "game/ui/BackBaseWindow.h"

// A plain window that its exit button and the back key close.
class NormalWindow : public BackBaseWindow {};
