#pragma once

#include "game/core/BoardEnums.h"

#include <string>
#include <vector>

// What a panel template gives a kind: its class, looks, scores and flags.
struct PanelInfo {
    PanelType type = PanelType::Default_Full;
    const char* className = "";
    std::vector<std::string> sprites;
    int CreateScore = 0;
    int DestoryScore = 0;
    bool ItemExist = true;
    bool ItemDrop = true;
    bool ItemMatch = true;
    bool ItemSwitch = true;
    bool ItemBrust = true;
    bool PanelBrust = true;
    bool PanelDestroy = true;
    bool ArountBrust = true;
    bool TogetherMission = true;
};

// Every panel kind the stage data can name, one row each.
class PanelTable {
public:
    static const std::vector<PanelInfo>& All();
    // The row of a kind, or none.
    static const PanelInfo* Find(PanelType type);
    // Resource path of the kind's template.
    static std::string TemplatePath(PanelType type);
};
