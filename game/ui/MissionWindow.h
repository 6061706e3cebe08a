#pragma once

#include "game/ui/BackBaseWindow.h"

#include "engine/task/Task.h"

#include <vector>

namespace engine {
class Object;
class UIGrid;
class UILabel;
}

class Stage;

// The goals of a stage, shown at its start; play begins when it closes (after 3 s, on a tap,
// or after the extra-moves advertisement, which adds 3 moves first).
class MissionWindow : public BackBaseWindow {
public:
    engine::UILabel* m_title = nullptr;
    engine::UILabel* m_missionTxt = nullptr;
    engine::Object* m_adObject = nullptr;
    engine::UIGrid* m_missionGrid = nullptr;
    // Goal slots: a sprite with a child label each.
    std::vector<engine::Object*> m_mission;
    // The extra-moves advertisement was watched.
    bool m_isReward = false;

    void OnInit() override;
    // Shows the stage's goals; called right after the window opened.
    virtual void MissioninfoSetting(const Stage& stage);
    // A tap on the window closes it.
    void Click_MissionPop();
    // The extra-moves advertisement.
    void AdView();
    // The advertisement's reward arrived: close with the extra moves.
    void AdRewardResult();
    // The end of the close: play begins, after the extra moves when they were earned.
    void Mission_Pop();
    void BackButtonClick() override { Click_MissionPop(); }

    bool OnButton(const std::string& method) override;
    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Task Co_AutoClose();
    // Closes as the window's own close, which ends in Mission_Pop.
    void CloseAndPlay();

    engine::TaskHandle m_autoClose;
    bool m_closing = false;
};
