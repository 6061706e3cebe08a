#pragma once

#include "game/core/BoardEnums.h"

#include <string>

// The editor's words, by text id: what a refused save tells the designer, and the names of
// the pieces and cells.
class EditorTexts {
public:
    static constexpr int Saved = 1400;
    static constexpr int DropLoop = 1401;
    static constexpr int NoColour = 1402;
    static constexpr int Unsound = 1403;
    static constexpr int TooFewColours = 1406;
    static constexpr int NotWritten = 1404;
    static constexpr int NewWritten = 1405;

    // The text of an id in the current language (the text table is read when it was not yet).
    static std::string Text(int id);
    // What the screen says for a stage the loader's checks refuse, from their fault.
    static std::string RefusalText(const std::string& fault);
    // The name of a piece or a cell kind in the current language, as the stage summary lists it.
    static std::string Name(ItemType kind);
    static std::string Name(PanelType kind);
};
