/*
 * Answers every hit at once with false, so callers never wait.
 */
#include "game/board/panels/CreatorEmptyPanel.h"

void CreatorEmptyPanel::Brust(Board*, std::function<void(bool, Panel*)> Complete) { Complete(false, this); }
