#pragma once

#include "engine/io/EnumNames.h"

// Kinds of what sits in a cell. The numbers are stored in stage data and saves,
// and code compares ranges of them, so they never change.

ENGINE_NAMED_ENUM(ItemType, int,
    None = -1,
    Normal = 0,
    Butterfly = 1,
    Line_X = 2,
    Line_Y = 3,
    Line_C = 4,
    Bomb = 5,
    Rainbow = 6,
    CondItem_Last = 7,
    Donut = 20,
    Spiral = 21,
    JellyBear = 22,
    TimeBomb = 23,
    Mystery = 30,
    Chameleon = 31,
    JellyMon = 35,
    Ghost = 36,
    Key = 40,
    BonusCross = 90,
    BonusBomb = 91,
    Misson_Food1 = 100,
    Misson_Food2 = 101,
    Misson_Food3 = 102,
    Misson_Food4 = 103,
    Misson_Food5 = 104,
    Misson_Food6 = 105)

// Rnd means one of the stage's colours, picked when the piece is made.
ENGINE_NAMED_ENUM(ColorType, int,
    None = 0,
    RED = 1,
    YELLOW = 2,
    GREEN = 3,
    BLUE = 4,
    PURPLE = 5,
    ORANGE = 6,
    Rnd = 7)

// Negative kinds lie above the piece, positive ones below it.
ENGINE_NAMED_ENUM(PanelType, int,
    Default_Empty = 101,
    Default_Full = 100,
    Creator_Empty = 90,
    Stele = 82,
    Stele_Hide = 81,
    Wafer_floor = 80,
    Jam = 79,
    JewelTree_A = 32,
    JewelTree_B = 33,
    JewelTree_C = 34,
    JewelTree_D = 35,
    Ring = 31,
    MagicColor = 30,
    S_Tree = 29,
    Cracker = 28,
    Cake_A = 24,
    Cake_B = 25,
    Cake_C = 26,
    Cake_D = 27,
    ConveyerBelt = 23,
    IceCream_Block = 22,
    IceCream_Creator = 21,
    Bread_Block = 20,
    Fixed_Block = 19,
    Lolly_Cage = -10,
    Ice_Cage = -11,
    Bottle_Cage = -12,
    Creator_Food = -20,
    Creator_Sprial = -21,
    Creator_TimeBomb = -22,
    Creator_Food_Sprial = -23,
    Creator_Food_TimeBomb = -24,
    Creator_Sprial_TimeBomb = -25,
    Creator_Key = -26,
    Creator_Key_Food = -27,
    Creator_Key_TimeBomb = -28,
    Warp_In = -30,
    Warp_Out = -31,
    FoodArrive = -32,
    JellyBearStart = -33)

// The neighbour a cell's falling pieces come from. List only marks a list-drop
// cell and is taken out of the list before use.
ENGINE_NAMED_ENUM(DROP_DIR, int,
    U = 0,
    D = 1,
    L = 2,
    R = 3,
    List = 4)

ENGINE_NAMED_ENUM(SQR_DIR, int,
    NONE = 0,
    TOP = 1,
    BOTTOM = 2,
    LEFT = 3,
    RIGHT = 4,
    TOPRIGHT = 5,
    TOPLEFT = 6,
    BOTTOMLEFT = 7,
    BOTTOMRIGHT = 8)

ENGINE_NAMED_ENUM(ConveyerBeltType, int,
    Start = 0,
    Mid = 1,
    End = 2)

ENGINE_NAMED_ENUM(ConveyerBeltDir, int,
    Left = 0,
    Top = 1,
    Right = 2,
    Bottom = 3)

ENGINE_NAMED_ENUM(SteleType, int,
    Stele_2X1 = 1,
    Stele_1X2 = 2,
    Stele_2X2 = 3,
    Stele_3X2 = 4,
    Stele_2X3 = 5)

ENGINE_NAMED_ENUM(LineType, int,
    LineX = 0,
    LineY = 1,
    CrossLT = 2,
    CrossRT = 3)

// Landing squash of falling pieces; ItemManager names it ItemManager::ItemHardness.
ENGINE_NAMED_ENUM(ItemHardness, int,
    HARD = 0,
    NORMAL = 1,
    SOFT = 2)
