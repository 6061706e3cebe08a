/*
 * Reports false at once for every hit, leaving the marker unchanged.
 */
#include "game/board/panels/MagicColorPanel.h"

void MagicColorPanel::Brust(Board*, std::function<void(bool, Panel*)> Complete) { Complete(false, this); }
