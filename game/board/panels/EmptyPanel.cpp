#include "game/board/panels/EmptyPanel.h"

void EmptyPanel::Brust(Board*, std::function<void(bool, Panel*)> Complete) { Complete(false, this); }
