#pragma once

#include "game/ui/BackBaseWindow.h"

#include "engine/core/Math.h"
#include "engine/task/Task.h"

#include <array>
#include <functional>
#include <vector>

namespace engine {
class Object;
class ParticleSystem;
class UIButton;
class UILabel;
class UISprite;
class UITweenScale;
}

class ResultStarAni;

// The result of a cleared stage: stars from the score, coins for stars earned the first time,
// the best record stored, the reserve filled, the next stage opened, and the ways on.
class GameResultWindow : public BackBaseWindow {
public:
    // Stars of a clear with this score: one, one more from the second star score, one more
    // from the third.
    static int StarsFor(int score, int scoreStar2, int scoreStar3);
    // Coins per star position for a stage whose best stars before this clear were given.
    static std::array<int, 3> RewardStarList(int beforeStars);

    // What the services are told (unset: logged only). Leaderboards: 0 score, 2 stage, 3 stars;
    // achievements: 0 score, 1 stars, 2 stages.
    static inline std::function<void(int type, long long value)> ReportLeaderboard;
    static inline std::function<void(int type, long long value)> ReportAchievement;
    // Seconds left of the gift cool-down (0 when none runs or no clock answers).
    static inline std::function<float()> GiftCoolTimeLeft;

    engine::UISprite* m_back = nullptr;
    std::vector<engine::Object*> m_resultStar;
    std::vector<engine::ParticleSystem*> m_effectStar;
    std::vector<engine::Object*> m_moveCoin;
    engine::UILabel* m_rewardGold = nullptr;
    engine::UILabel* m_myScore = nullptr;
    engine::UILabel* m_titleTxt = nullptr;
    engine::UISprite* m_restart = nullptr;
    engine::UISprite* m_nextLevel = nullptr;
    engine::UILabel* m_nextLabel = nullptr;
    engine::Object* m_ad = nullptr;
    engine::UIButton* m_adGoldBtn = nullptr;
    engine::UIButton* m_adItemBtn = nullptr;
    engine::Object* m_ReservesCoinBtn = nullptr;
    engine::UILabel* m_reservesCoinLabel = nullptr;
    engine::UITweenScale* m_reservesCoinTween = nullptr;
    engine::UILabel* m_starLabel = nullptr;
    engine::UITweenScale* m_statGiftTween = nullptr;
    engine::UILabel* m_adItemCoolLabel = nullptr;

    int m_starCnt = 1;
    int m_nowCnt = 0;
    int nowgold = 0;
    int addgold = 0;
    int m_totalRewardGold = 0;
    bool m_nextLevelClick = false;
    int m_bestStarCnt = 0;
    int m_nowScore = 0;
    int m_bestScore = 0;
    int m_beforeStarCnt = 0;
    std::array<int, 3> m_rewardStarList{};
    int m_exchangesItme0 = -1;
    int m_exchangesItme1 = -1;
    bool m_adChk = false;
    int m_beforeReservesCoin = 0;
    std::vector<engine::Vec3> m_moveCoinPos;
    bool m_aniEnd = false;

    // Evaluates the clear and pays, once per clear.
    void OnInit() override;
    void restartclick();
    void nextlevelclick();
    void PlayExit();
    void BackButtonClick() override { PlayExit(); }
    void OnClickExchangesStar();
    void OnClickAdGold();
    void OnClickAdItem();
    void OnClickReservesCoin();
    // The reserve changed elsewhere.
    void UpdateReservesCoin();
    // The stars label and the exchange pulse.
    void UpdateAssets();
    // Shows the next star while some are left.
    void ResultStarNext();
    // Counts the shown star's coins into the reward label.
    void RewardGoldSetting(bool bSound);
    // The shown star's effect, sound and shake; the last one ends the animation.
    void starEffect();

    bool OnButton(const std::string& method) override;
    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnRelease() override;

private:
    // Stage evaluation and payment (record, coins, stars, reserve, next stage).
    void Settle(int stage);
    void ShowStar(int index);
    void ReserveLabel(int value);
    void FlyCoin(int index);
    void CoinArrived(int index);
    engine::Task Co_Stars();
    // A rewarded advertisement whose reward runs reward; without one ready, the notice.
    void WatchForReward(std::function<void()> reward);
    engine::Task Co_CoolTime();
    static void Report(const std::function<void(int, long long)>& hook, const char* what, int type, long long value);

    // The clear this window settled last: the same one opened again pays nothing more.
    int m_settledStage = 0;
    float m_settledStart = -1;
    // This opening shows a clear settled before.
    bool m_again = false;
    // Activated since the last opening's set-up.
    bool m_activated = false;
};
