#pragma once

#include "game/ui/BackBaseWindow.h"

namespace engine {
class UILabel;
class UISprite;
}

struct DailyReward;

// The once-a-day reward, granted as the window opens: coins up to 30 cleared stages, then a
// booster or coins by the drawn row.
class DailyRewardWindow : public BackBaseWindow {
public:
    engine::UILabel* m_title = nullptr;
    engine::UISprite* m_dailyRewardSpr = nullptr;
    engine::UILabel* m_dailyRewardLabel = nullptr;
    engine::UILabel* m_button = nullptr;
    int DailyRewardtype = 0;
    int DailyRewardcnt = 0;
    int itemtype = -1;

    // Stores the reward time, draws a row and grants it.
    void OnInit() override;
    // Grants a drawn row for the newest open stage.
    void Grant(const DailyReward& row, int newestStage);

    // The newest open stage of the player.
    static int NewestStage();

    bool OnButton(const std::string& method) override;
    void Load(const engine::TemplateFields& fields) override;
};
