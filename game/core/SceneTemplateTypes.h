#pragma once

// Registers the template types of the game and splash scenes (managers, screen roots, the
// stage list) together with the board's, the effects' and the pool's.
void RegisterSceneTemplateTypes();
