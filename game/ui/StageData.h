#pragma once

// The record behind one stage button of the world map.
struct StageData {
    int StageNum = 0;
    // The stage may be played.
    bool StageOpne = false;
    // The gold-box table names this stage, and it is cleared already (nothing reads these).
    bool isGoldBox = false;
    bool isGoldBoxOpen = false;
    int Gold = 0;
    // Best stars shown, 0..3 (0 until cleared).
    int StarCount = 0;
};
