/*
 * Declares the int-based enums for missions, added moves, failures and the continue offer, with
 * every number written out. Inserting or reordering names therefore leaves the existing values
 * alone, which the numbers shared with ColorType rely on.
 */
#pragma once

#include "engine/io/EnumNames.h"

// The numbers are not those of MissionKind, even under the same name: Wafer is 2 here and 30
// there, so a cast between the two picks the wrong entry. There is no None either, so a zeroed
// value reads as OrderN.
ENGINE_NAMED_ENUM(MissionType, int,
    OrderN = 0,
    OrderS = 1,
    Wafer = 2,
    Food = 3,
    Bear = 4,
    IceCream = 5,
    Jam = 6,
    Stele = 7)

// The colour kinds 1..6 share their numbers with ColorType.
ENGINE_NAMED_ENUM(MissionKind, int,
    None = 0,
    Red = 1,
    Yellow = 2,
    Green = 3,
    Blue = 4,
    Purple = 5,
    Orange = 6,
    Donut = 7,
    Spiral = 8,
    Bread = 9,
    LollyCage = 10,
    IceCage = 11,
    Cracker = 12,
    Bottle = 13,
    S_Tree = 14,
    Line = 15,
    Line_Line = 16,
    Cross = 17,
    Cross_Line = 18,
    Cross_Cross = 19,
    Bomb = 20,
    Bomb_Line = 21,
    Bomb_Cross = 22,
    Bomb_Bomb = 23,
    Rainbow = 24,
    Rainbow_Line = 25,
    Rainbow_Cross = 26,
    Rainbow_Bomb = 27,
    Rainbow_Rainbow = 28,
    TimeBomb = 29,
    Wafer = 30,
    StrawberryCake = 31,
    ChocolatePiece = 32,
    MintCake = 33,
    Parfait = 34,
    WhiteCake = 35,
    Hamburger = 36,
    Bear = 37,
    IceCream = 38,
    Jam = 39,
    Stele = 40)

// Why moves are being added; MissionManager names it MissionManager::MoveAddType.
ENGINE_NAMED_ENUM(MoveAddType, int,
    None = 0,
    Continue = 1)

ENGINE_NAMED_ENUM(FailType, int,
    None = 0,
    Limit_Move = 1,
    TimeBombOver = 2,
    ShufflingOver = 3)

// The offer of the continue window.
ENGINE_NAMED_ENUM(GameContinueType, int,
    MovePlus = 0,
    MovePlus_Item1 = 1,
    MovePlus_Item2 = 2,
    Bomb_MovePlus = 3,
    Bomb_MovePlus_Item1 = 4,
    Bomb_MovePlus_Item2 = 5)
