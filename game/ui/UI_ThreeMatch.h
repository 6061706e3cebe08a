#pragma once

#include "game/core/BoardEnums.h"
#include "game/core/MissionInfo.h"
#include "game/core/PoolHandle.h"
#include "game/ui/TutorialTarget.h"
#include "game/ui/UI_Base.h"

#include "engine/core/Math.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Object;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
class UITweenRotation;
class UITweenScale;
}

class Board;
class GoalItem;

// Everything drawn over the board while a stage is played. It owns no rules: the controller,
// the missions and bonus time hand it every number it shows.
class UI_ThreeMatch : public UI_Base {
public:
    // Caption colour and outline colour of one kind of score caption.
    struct ScoreTextSettting {
        engine::Color color = engine::Color::White();
        engine::Color effectColor = engine::Color::Black();
    };

    // The three boosters; the value is also the booster's index in the wallet and in the covers.
    enum class CashItem { None = -1, Hammer = 0, Bomb = 1, Lightning = 2 };

    UI_ThreeMatch();

    // The display of the scene, or none.
    static UI_ThreeMatch* Instance();

    void StartUI() override;
    void EndUI() override;

    // Shows or hides the blocker and hint of a picked-up jelly monster.
    virtual void JellyMon_Select(bool select);
    // Uses the selected booster on a cell; a cell that cannot take it keeps the booster aimed.
    virtual void CashItemUse(Board* board);
    // Selects, switches or drops the aimed booster, or offers a purchase of one that ran out.
    void CashItemSelect(CashItem c_item);
    // The lock covers from the store.
    void CashItemInit();
    // Shows a booster slot's count, or its purchase badge when none is left.
    void CashItemUpdate(int index);
    // A tutorial unlocked a booster: its cover goes and its slot is shown.
    virtual void TutorialCashItemInit(int index);
    // Deselects the booster just used; the wallet is charged when its ability starts.
    void CashItemUseApply();
    // The advertisement button, shown exactly when a rewarded advertisement is ready.
    void SetAdBtn();
    // The advertisement button: offers the piece for a rewarded advertisement.
    void AdClick();
    // Shows the rewarded advertisement one frame later.
    void ShowAd();
    // The advertisement was watched: the reward dialog, whose OK places the piece.
    void AdReward();
    // The picture of an offered piece in the dialogs; empty for an unknown offer.
    static std::string AdRewardSpriteName(int item);
    // Boosters of a kind the player may still aim: the wallet's count less those already on
    // their way to the board.
    int CashItemAvailable(CashItem c_item) const;
    // Shows a floating score caption at a board point, coloured by the burst piece's colour.
    virtual void ScoreText(int score, const engine::Vec3& position, ColorType color);
    // Counts the shown score up to the stage total (0 resets it).
    virtual void ScoreUpdate(int score);
    // Shows the moves left, after a short pulse.
    virtual void MoveLimitSetting(int moves);
    // The low-moves warning.
    virtual void MoveWarning();
    // The "+n" moves banner; done runs when it ends.
    virtual void MoveCountAni(int add, std::function<void()> done);
    // Shows one goal slot per mission.
    virtual void MissionInit(const std::vector<MissionInfo>& missions);
    // Shows one goal slot's count with a pulse.
    virtual void MissionUpdate(int index, const MissionInfo& shown);
    // Empty gauge, no stars, the star marks placed.
    virtual void ScoreUIInit();
    // The caption and voice of a long combo.
    virtual void ComboText(int combo);
    // Flies a goal icon from target to slot index; done runs when it arrives.
    virtual engine::Task GetMissionItemAnim(engine::Object* target, int index, MissionKind kind, int sequence,
        bool scale, std::function<void()> done);
    // The same with a stele's shape, after a wobble.
    virtual engine::Task GetMissionItemAnim_Stele(engine::Object* target, int index, MissionKind kind, int sequence,
        bool scale, int steletype, std::function<void()> done);
    // Stage start: the display back to its opening look.
    virtual void UI_Init();
    // The background of the stage's group of ten.
    virtual void SetBackground(int stageIndex);
    // The shuffle caption.
    virtual void ShufflingText();
    // The stage-clear banner; ends when the banner has played.
    virtual engine::Task StageClearEvent();
    // The bonus-time banner.
    virtual void BonusTime();
    // A display button was pressed (the pause and booster buttons).
    void ButtonClick(engine::Object& pressed);
    // Hides or returns every flying goal icon.
    void ClearMissionItemAnim();

    // The look of the moves label: fast red beat under 6 moves (not in bonus time), else calm.
    void MovesAnimationSetting(bool useFast);
    // The reminder voice of the low-moves warning.
    void MoveWarning_Sound();
    // Kept for the warning effect's end event; the effect returns itself.
    void MoveWaringRestore() {}
    // Places a mark at a fraction of the gauge.
    void ScoreFillAmountToPosition(float fillAmount, engine::Object* target, bool bOffset);

    void Load(const engine::TemplateFields& fields) override;

    // Scene settings.
    engine::Object* m_threeMatchObject = nullptr;
    // Where the top and bottom bars meet the field; the field is centred between them.
    engine::Object* m_topPoint = nullptr;
    engine::Object* m_bottomPoint = nullptr;
    std::vector<GoalItem*> m_listGoalItem;
    engine::UIGrid* m_GoalGrid = nullptr;
    engine::UILabel* m_moveLabel = nullptr;
    engine::Object* m_scoreBase = nullptr;
    engine::Object* m_score1 = nullptr;
    engine::Object* m_score2 = nullptr;
    engine::Object* m_score3 = nullptr;
    engine::Object* m_star1 = nullptr;
    engine::Object* m_star2 = nullptr;
    engine::Object* m_star3 = nullptr;
    engine::UISprite* m_scoreGauge = nullptr;
    engine::UILabel* m_scoreLabel = nullptr;
    engine::UILabel* m_stage = nullptr;
    std::array<engine::UILabel*, 3> m_cashItemLabels{};
    std::array<engine::Object*, 3> m_cashItemPlus{};
    std::array<engine::Object*, 3> m_cashItemCovers{};
    engine::Object* m_Block = nullptr;
    engine::Object* SelectCashItemObject = nullptr;
    // Booster uses in this stage: hammer, bomb, lightning.
    std::array<int, 3> m_cashUseCnt{};
    engine::Object* m_jellyMonText = nullptr;
    engine::UIButton* m_adBtn = nullptr;
    engine::UIGrid* m_bottomGrid = nullptr;
    // Display parts the tutorial pages open, by stage, page and index.
    std::vector<TutorialTarget> List_Tutorial_Target;
    // Templates of the pooled parts (scene settings; none shows nothing).
    std::string PF_GetMissionItem, PF_ScoreText, PF_ComboText, PF_BonusTime, PF_MoveWarning;
    std::string PF_Cash_Hammer, PF_Cash_Bomb, PF_Cash_Thunder;
    engine::Object* m_editStartButton = nullptr;
    engine::Object* m_editEndButton = nullptr;
    // The goal icons now flying (not the stele icons).
    std::vector<PoolHandle> m_loadedMissionItemTemps;
    // The piece the advertisement button offers, 0..4.
    int m_adRewardItem = 0;
    engine::Object* m_objPanel = nullptr;
    engine::Object* m_StageClear = nullptr;
    engine::UISprite* m_Background = nullptr;
    std::vector<std::string> m_BackSpriteName;
    engine::UITweenScale* m_movesScale = nullptr;
    engine::UITweenRotation* m_movesRotate = nullptr;
    float m_movesAnimationLoopTime = 1.0f;
    engine::Color m_movesColor = engine::Color::White();
    engine::Color m_movesEffectColor = engine::Color::Black();
    engine::Object* m_moveCountAni = nullptr;
    engine::UILabel* m_moveCountLable = nullptr;
    std::vector<ScoreTextSettting> m_ScoreTextSetting;

    float Start1_Score_Percent = 0;
    float Start2_Score_Percent = 0;
    engine::TweenHandle m_tweenScore;
    float m_currentScore = 0;
    float m_updateScore = 0;
    bool m_bScoreUpdate = false;
    // The aimed booster.
    CashItem SelectCashItem = CashItem::None;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnBegin() override;
    void OnDeactivate() override;
    void OnRelease() override;

private:
    // A step of the count-up: label, stars and gauge follow the value.
    void ShowScore(float value);
    void SetStar(engine::Object* star);
    void HideStars();
    // Board point to the interface plane through the two cameras.
    engine::Vec3 BoardToInterface(const engine::Vec3& world) const;
    // The flight of an icon along the curve; on arrival the icon goes back and done runs.
    // An icon cleared on the way (a stage start) ends the flight without done.
    engine::Task Fly(PoolHandle icon, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, float speed,
        std::function<void()> done);
    // Goal slot index, or none.
    GoalItem* Slot(int index) const;
    int StarScore3() const;
    // A pooled part under the effect panel, or none without a pool or template.
    template <class T>
    T* Take(const std::string& prefab) const;

    // The tasks of one booster use: the animation over the cell, then the ability.
    engine::Task C0_CashItemUse(Board* board, CashItem c_item);
    engine::Task Co_Hammer_Scene(Board* board, std::function<void()> ability);
    engine::Task Co_Bomb_Scene(Board* board, std::function<void()> ability);
    engine::Task Co_Thunder_Scene(Board* board, std::function<void()> ability);
    // The bomb's and the lightning's: the blow lands 0.3 s in and the animation goes with it.
    engine::Task Co_ShortScene(std::string prefab, Board* board, bool turnable, float raise, std::function<void()> ability);
    // The booster's animation at the cell, or none without its template.
    engine::Object* TakeCashScene(const std::string& prefab, Board* board, bool turnable, float raise);
    // The ability starts on the cell: the wallet pays one booster, then the board is hit.
    // False (nothing paid, nothing hit) when the cell can no longer take it.
    bool CashItemImpact(Board* board, CashItem c_item);
    // Drops the aim without the step check: stage start, leaving the screen, the stage's end.
    void ClearCashItemSelection();
    // Whether a cell can take a booster now.
    static bool CanTakeCashItem(const Board* board, CashItem c_item);
    // Raises (or lowers) the pressed button's pictures over (or under) the blocker.
    void RaiseSelected(bool raise);
    engine::Task Co_ShowAd();

    // Moves the display clear of a shown top banner.
    void UpdateBannerOffset();
    // Shows the top banner once it is ready.
    engine::Task Co_Banner();

    // Boosters used on the board whose ability has not started yet, by kind.
    std::array<int, 3> m_cashPending{};
    // Counts the stage starts, so a booster use can tell it outlived its attempt.
    int m_cashAttempt = 0;
    engine::TweenHandle m_movePulse;
    engine::TaskHandle m_banner;

    static inline UI_ThreeMatch* s_Instance = nullptr;
};
