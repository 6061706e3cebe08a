#pragma once

#include "engine/io/EnumNames.h"

// The step of a move that runs now.
ENGINE_NAMED_ENUM(StepType, int,
    Wait = 0,
    Shuffling = 1,
    Matching = 2,
    TimeBomb = 3,
    IceCream = 4,
    ConveyerBelt = 5,
    Chameleon = 6,
    MagicColor = 7,
    BearJump = 8,
    BearSpawn = 9,
    Mission = 10,
    Clear = 11,
    Fail = 12)

ENGINE_NAMED_ENUM(MatchState, int,
    PrepareGame = 0,
    Playing = 1,
    Shuffling = 2,
    BonusTime = 3,
    GameClear = 4,
    GameFail = 5)

// What a touch on the board does.
ENGINE_NAMED_ENUM(TouchState, int,
    Switching = 0,
    CashItemUse = 1,
    JellyMonDrop = 2,
    NotTouch = 3)

// The boosters of a stage in slot order; the slot is also the wallet's booster
// index. UI_ThreeMatch names it UI_ThreeMatch::CashItem.
ENGINE_NAMED_ENUM(CashItem, int,
    None = -1,
    Hammer = 0,
    Bomb = 1,
    Lightning = 2)

// The screen root shown.
ENGINE_NAMED_ENUM(GAMESTATE, int,
    Main = 0,
    WorldMap = 1,
    ThreeMatch = 2)

// Look of the loading overlay.
ENGINE_NAMED_ENUM(LoadingType, int,
    Circle = 0,
    Icon = 1)
