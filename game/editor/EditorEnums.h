#pragma once

#include "engine/io/EnumNames.h"

// What a palette entry paints.
ENGINE_NAMED_ENUM(CompType, int,
    Item = 0,
    Panel = 1,
    Drop = 2,
    Etc = 3)

// Where a panel entry sits in a cell's stack; kept with the entry, read by nothing.
ENGINE_NAMED_ENUM(PanelSort, int,
    B_Default = 0,
    B_Bottom = 1,
    I_Back = 2,
    I_Front = 3,
    B_Upper = 4)

// Marks that are neither piece, panel nor drop direction.
ENGINE_NAMED_ENUM(EtcType, int,
    Focus = 0)
