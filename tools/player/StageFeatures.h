#pragma once

#include "game/core/Stage.h"

#include <set>
#include <string>

// The mechanics a stage puts in play, as names such as "item:Donut", "panel:Ice_Cage",
// "mission:Food", "drop:L", "creator:Creator_Key", "warp", "belt:corner", "belt:loop",
// "stele:Stele_2X2". The report lists them and the coverage test checks them.
class StageFeatures {
public:
    static std::set<std::string> Of(const Stage& stage);
    // The features without the plain ones (normal pieces, plain floor, falling from above).
    static std::string Summary(const Stage& stage);
    // The stage's missions as short text: "OrderN Blue 18, OrderS Bread 6".
    static std::string Missions(const Stage& stage);
};
