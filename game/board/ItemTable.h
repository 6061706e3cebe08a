#pragma once

#include "game/core/BoardEnums.h"

#include <string>
#include <vector>

// What a piece template gives a kind: its class, looks, scores and flags.
struct ItemInfo {
    ItemType type = ItemType::None;
    const char* className = "";
    std::vector<std::string> sprites;
    int CreateScore = 0;
    int DestoryScore = 0;
    bool Match = true;
    bool Switch = true;
    bool Drop = true;
    bool Brust = true;
    bool ArountBrust = false;
    bool HaveNextItem = false;
};

// Every piece kind the board can make, one row each.
class ItemTable {
public:
    static const std::vector<ItemInfo>& All();
    // The row of a kind, or none.
    static const ItemInfo* Find(ItemType type);
    // Resource path of the kind's template.
    static std::string TemplatePath(ItemType type);
};
