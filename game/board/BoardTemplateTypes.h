#pragma once

// Lets templates name the board's components: the cell, the piece and panel
// classes, the factory, the registry and the match controller.
void RegisterBoardTemplateTypes();
