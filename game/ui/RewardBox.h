#pragma once

#include "game/core/FreeBox.h"

#include "engine/core/Component.h"
#include "engine/core/RandomStream.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include <vector>

namespace engine {
class Object;
}

// The box that may fly across the screen once during a stage and offer a reward from the
// free-box table for a watched advertisement.
class RewardBox : public engine::Component {
public:
    engine::Object* m_RewardBoxObj = nullptr;
    engine::Object* m_ShaftObj = nullptr;
    int m_StartDelayTiemMin = 30;
    int m_StartDelayTiemMax = 120;
    int m_StartDelayTiem = 30;
    int m_ExtensionDelayTiem = 3;
    float m_Time = 0;
    bool isPaly = false;
    int MaxCount = 1;
    int Count = 0;
    FreeBox m_CurrentReward{};
    engine::Object* Shine1 = nullptr;
    engine::Object* Shine2 = nullptr;
    int Percentage = 7;
    int VisibleTime = 7;
    engine::TweenHandle m_Sequence{};
    // The box's own draws: they leave the board's stream, and so what a seed plays, unchanged.
    engine::RandomStream m_random;

    // Where the carrier waits off the right edge, and how far the flight strays up or down.
    static constexpr float kOffscreenX = 650.0f;
    static constexpr float kSpreadY = 200.0f;

    // Resets the box for a new stage attempt.
    virtual void ReStart() { Init(); }
    // Decides whether the box may fly on this stage and hides it.
    void Init();
    // Starts a flight with a freshly drawn reward.
    void PlayRewardBox(bool isMoveChoose);
    // Draws the reward by weight; the second weight column when isMoveChoose.
    void ChooseCurrentReward(bool isMoveChoose);
    // The player tapped the flying box: the offer.
    void OnRewardBoxClick();
    // The offer's OK: shows a rewarded advertisement when one is ready.
    void ShowAd();
    // The offer's close.
    void Close();
    // Stops the flight and clears the timer.
    void ResetTime();
    // Grants a row through the wallet (coins, boosters) or the stage (moves) with its window.
    static void RewardResult(const FreeBox& row);
    // The row drawn from rows for a draw a in [0, total of the weights); writes the running sums.
    static const FreeBox* Pick(std::vector<FreeBox>& rows, bool second, int a);
    // The total weight of rows' column.
    static int TotalWeight(const std::vector<FreeBox>& rows, bool second);
    // The booster index a reward's image name stands for (its digits, less one).
    static int BoosterIndex(const std::string& kind);

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnActivate() override { Init(); }
    void OnFrame() override;
    void OnRelease() override { engine::Tweens::Kill(m_Sequence); }

private:
    void Hide();
    // The shines stop, the box hides and the timer starts again.
    void PutAway();
    engine::Task Co_ShowAd(FreeBox row);
};
