#pragma once

// Coin reward of a theme's mission; no table holds these rows.
struct MissionGold {
    int index = 0;
    int theme = 0;
    int rewardgold = 0;
    int rewardtruck = 0;
};
