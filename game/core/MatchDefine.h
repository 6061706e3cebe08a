#pragma once

// Fixed sizes of the board and the economy's thresholds.
class MatchDefine {
public:
    static constexpr int MaxX = 9;
    static constexpr int MaxY = 9;
    static constexpr int MaxColor = 6;
    static constexpr float BoardWidth = 0.72f;
    static constexpr float BoardHeight = 0.72f;
    static constexpr int RewardBoxStageMin = 23;
    static constexpr int GameContinueFreeStageMax = 20;
    static constexpr int AppearColorMin = 4;
    // Fewer colours cannot fill a board without ready-made matches, so it never comes to rest.
    static constexpr int PlayableColorMin = 3;
};
