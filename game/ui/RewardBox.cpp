#include "game/ui/RewardBox.h"
