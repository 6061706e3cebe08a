#pragma once

#include "game/board/Board.h"
#include "game/core/BoardEnums.h"
#include "game/core/MatchDefine.h"
#include "game/core/Stage.h"
#include "game/core/StateEnums.h"
#include "game/match/steps/BaseStep.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/task/Task.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
class ParticleSystem;
class SpriteRenderer;
}

class Border;
class ConveyerBeltPanel;
class Item;
class RewardBox;

// The controller of the stage being played: its 81 cells, the steps of a move, the state of
// the stage, the colours that may appear, the score and the swap.
class MatchManager : public engine::Component {
public:
    // The controller of the scene, or none before one is created.
    static MatchManager* Instance();

    // Raised once per accepted swap or combination.
    static inline engine::Event<> SwitchingApply;

    // Scene settings.
    // Parent of the cells and of every pooled piece, panel and effect of the field.
    engine::Object* m_gameField = nullptr;
    // The field outline.
    ::Border* m_border = nullptr;
    // Template of a cell, taken from the pool 81 times.
    std::string Board_Template = "board/board";
    ::RewardBox* RewardBox = nullptr;
    engine::SpriteRenderer* m_Background = nullptr;
    // Background sprites (atlas, name), one per group of ten stages.
    std::vector<std::pair<std::string, std::string>> m_backSprite{
        {"background", "bg_01"}, {"background", "bg_02"}, {"background", "bg_03"}, {"background", "bg_04"}};
    engine::ParticleSystem* m_BackgroundParticle = nullptr;

    // The 81 cells, index x + 9 * y.
    std::vector<Board*> m_ListBoard;
    // Where the matching step starts each frame's refill.
    std::vector<Board*> m_ListDropStart;
    // The heads of the drop paths, where pieces enter.
    std::vector<Board*> m_ListDropHead;
    std::map<StepType, std::unique_ptr<BaseStep>> m_DicStep;
    StepType m_StepType = StepType::Wait;
    BaseStep* m_Step = nullptr;
    MatchState m_MatchState = MatchState::Playing;
    TouchState m_TouchState = TouchState::Switching;
    // Stage data set used by the restart without arguments.
    int m_DataSet = 0;
    // The stage number being played, from 1.
    int m_StageIndex = 0;
    // The stage being played; its limit_Move is the live move counter.
    std::optional<Stage> m_CSD;
    // The colours that may appear in this stage.
    std::vector<ColorType> m_AppearColor;
    // Chance in tenths that the last colour of m_AppearColor is left out of a random colour.
    int m_CrazyColorProb = 0;
    int ComboCnt = 1;
    int MaxComboCnt = 5;
    int BonusComboCnt = 1;
    // Abilities that hold the board; the board rests only while it is 0.
    int SpecialEffect = 0;
    bool ClearStage = false;
    // Failures of this stage attempt (continues offered).
    int CountineFail = 0;
    int GameScore = 0;
    // Fully empty rows above and below the used part of the field.
    int TopEmptyCnt = 0;
    int BottomEmptyCnt = 0;
    // The stage's play time may still be reported.
    bool IsPlaytimeChk = false;
    float GameStartTime = 0;
    // A swap is running.
    bool isSwitching = false;
    int CreateCnt = 0;
    // Recolour passes a shuffle may make.
    int MaxShuffleTryCount = 999;
    bool m_IsFocus = false;
    std::vector<Item*> List_FocusItem;
    bool m_HintOffer = false;
    // Cell index where the next hint scan starts.
    int m_HintBoard = 0;
    float m_HintTime = 0;
    std::vector<Item*> List_HintItem;
    std::vector<Board*> bds;
    std::vector<Board*> li_board_x;
    std::vector<Board*> li_board_y;
    bool IsShowComboText = false;

    // Loads a stage by number and starts it; a missing stage goes back to the world map.
    void StartGame(int stage);
    // Starts a loaded stage.
    void StartGame(const Stage& stage);
    // Restarts the current stage number.
    void StartGame();
    // Leaves the stage for the world map.
    void EndGame();
    // Opens the level editor.
    void GoToEditor();
    // Makes a step current and runs its Step_Play before returning.
    void SetStep(StepType step);
    // Changes the stage's state and runs what the state starts.
    void SetMatchState(MatchState state);
    void SetTouchState(TouchState state) { m_TouchState = state; }


    // The cell of column x and row y, or none off the field.
    Board* GetBoard(int x, int y) const
    {
        if (x < 0 || x >= MatchDefine::MaxX || y < 0 || y >= MatchDefine::MaxY)
            return nullptr;
        const auto index = static_cast<std::size_t>(x + MatchDefine::MaxX * y);
        return index < m_ListBoard.size() ? m_ListBoard[index] : nullptr;
    }
    // One of the stage's colours, leaving the eased colour out by m_CrazyColorProb.
    ColorType GetRandomColor() const;
    // All six colours from now on, without easing (the stage is cleared).
    void SetBonusTimeRandomColor();
    // The background of the stage's group of ten.
    void SetBackground(int stageIndex);
    // Fits the background to the board camera.
    void SetBackgroundSize();
    std::string GetStageText() const;
    // Starts the stage's tutorial; true when it has one.
    bool TutorialCheck();
    // Reports the play time once while it may still be reported.
    void PlayTimeCheck();
    // The stage record's failure run: one more, or back to 0 on a clear.
    void StageFailCount(bool isfail);
    // The stage-end analytics events.
    void Analytics_GameEnd(bool isClear);
    // Opens the mission window with the stage's goals.
    void MissionPopupSetting(const Stage& stage);

    // Starts the swap of two neighbouring pieces unless one is running.
    void Switching(Item* a, Item* b);
    // The swap: combination, accepted exchange or exchange and swap back.
    engine::Task Co_Switching(Item* A, Item* B);

    // Initialises every cell from the stage.
    void BoardSetting(const Stage& stage);
    // Panels, edge masks, belts and drop paths.
    void PanelSetting(const Stage& stage);
    // Links belt starts to their ends.
    void ConveyerBeltAddSetting();
    // The refill starts of a stage that marks none.
    void GetBoardDropStartSetting();
    // The downstream ends of the flow that starts at board.
    std::vector<Board*> FindListDropBoards(Board* board);
    static bool IsCheckSameDirection(const std::vector<DROP_DIR>& dirList, DROP_DIR dir);
    // The drop heads.
    void GetGravitySetting();
    // The initial fill: starting pieces, then ready-made matches removed and a move ensured.
    engine::Task RegenMatches(const Stage& stage, bool onlyFalling);
    void ItemSetting(const Stage& stage);
    // The stage's starting pieces into every free cell.
    void GenerateNewItems(const Stage& stage, bool falling);
    // Recolours ready-made matches; true when it changed a colour.
    bool MatchsCheckAndChange(const Stage& stage);
    // True when every cell of column x holds a piece.
    bool CheckDropEnd(int x, int y) const;
    // The refill starts of a stage where everything falls straight down.
    void DropStartSetting();
    // The belt panel the piece of a belt cell moves on to, or none at a belt's end.
    ConveyerBeltPanel* GetNextCoveyerBelt(ConveyerBeltPanel* panel);
    // Shows the field and centres it between the display's bars.
    void BoardPosionSetting();

    // True when no cell has a possible move.
    bool ShufflingCheck();
    // Possible moves of the piece in bd.
    int GetCanSwitchingCount(Board* bd);
    // A piece of color moved into bd from the side exception would line up with two more.
    bool IsPossibleMatch(Board* bd, ColorType color, SQR_DIR exception);
    // The pieces of two cells would combine when swapped.
    bool IsPossibleCombin(Board* a, Board* b);
    // The immediate recolour at stage start; fails the stage when no move can be made.
    void Start_Shuffling();
    // The animated shuffle.
    engine::Task Co_Shuffling();
    void HintTimeInit() { m_HintTime = 0; }
    // Ends a hint.
    void HintInit();
    // Counts idle time and points out a move after time seconds of it.
    void HintOffer(float time);
    // The cells of the move to point out, the piece to move last, and the side it moves to.
    std::vector<Board*>& GetHintBoard(SQR_DIR& dir);
    // The partners a piece of color moved into bd from the side exception would line up with.
    std::vector<Board*> GetPossibleMatch(Board* bd, ColorType color, SQR_DIR exception);
    // The stage's focus pieces pulse until the first move.
    void FocusShow();
    // Ends the focus pulse.
    void FocusInit();
    // Every shown drop head plays its gravity arrow.
    void ShowGravity();
    // True when the piece is one of the pulsing focus pieces.
    bool FocusContainsItem(const Item* item) const;

    // The cells whose panels let a piece exist and burst and whose piece is a T.
    template <class T>
    std::vector<Board*> GetItemBoards() const;
    // The cells that hold a panel of class T.
    template <class T>
    std::vector<Board*> GetPanelBoards() const;

    // The combo counter of the move, with its sound when asked.
    void ComboPlus(bool sound);
    // Adds to the stage score and shows a caption at the cell when one is given.
    void ScoreTextShow(int Score, Board* board, ColorType color);
    // At rest: the combo caption for a long chain, and the counter back to 1.
    void ComboText();

    // Starts the bursts of every cell marked by match detection.
    void MatchBrust(std::vector<Board*>& boards);

    // Starts bonus time: the moves left become bonus pieces, then the stage is cleared.
    void BonusTime();
    engine::Task Co_BonusTime();
    // Turns one cell's piece into a bonus piece.
    engine::Task CreateBonusItem(Board* board, bool truckbonus);
    // Bursts every special piece one after another until the board rests without one.
    engine::Task Co_AllBrustSpecialPiece();
    // The first cell in index order holding a special piece that can burst now, or none.
    Board* GetSpecialItem() const;
    // A random cell holding a normal piece that can burst, or none.
    Board* GetNormalItemBoard() const;
    // Up to cnt distinct random cells of normal pieces that are neither falling nor bursting.
    std::vector<Board*> GetNormalItemBoards(int cnt) const;
    // Starts placing the continue's bonus pieces (0, 1 or 2), then runs complete.
    void Continue_BonusItem(int itemCount, std::function<void()> complete);
    engine::Task Co_Continue_BonusItem(int itemCount, std::function<void()> complete);
    // The special piece of a watched advertisement: 0 across, 1 down, 2 cross, 3 bomb, 4 rainbow.
    void AdReward_Item(int item);
    engine::Task Co_AdReward_Item(int item);
    // Flies a special piece in from the centre of the view and places it in the cell.
    engine::Task Co_CreateSpecailItem(Board* board, ItemType type, ColorType color);

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnRelease() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;

private:
    void BoardCreate();
    void StepInit();
    void VariableInit();
    void StageSetting(const Stage& stage);
    void CrazyLevelSetting();
    bool TryCrazyLevelColor(ColorType c) const;
    // Ends everything the previous attempt started and resets the per-stage statics.
    void EndAttempt();
    // A stage that cannot be played: back to the world map with a notice.
    void StageUnavailable();
    // One recolour of every normal piece until it stands in no match.
    void RecolourPass();
    // Gives the cell's piece another colour with which it forms no match; each colour is tried once.
    bool RecolourWithoutMatch(Board& board);
    // What an accepted swap or combination sets going, in its fixed order.
    void AcceptMove(Item* A, Item* B, bool combination);
    // A partner of the move search: exists, can match now, at rest, of color.
    static bool IsMatchPartner(const Board* bd, ColorType color);
    std::vector<Board*> FindDropBoards(Board* board, std::vector<Board*>& path);
    engine::Task Co_StopHint();
    engine::Task Co_StopFocus();

    static inline MatchManager* s_Instance = nullptr;
    engine::EventHandlerId m_ResolutionHandler = 0;
};

template <class T>
std::vector<Board*> MatchManager::GetItemBoards() const
{
    std::vector<Board*> out;
    for (Board* board : m_ListBoard)
        if (board->IsPanelItemExist() && board->IsPanelItemBrust() && dynamic_cast<T*>(board->m_item))
            out.push_back(board);
    return out;
}

template <class T>
std::vector<Board*> MatchManager::GetPanelBoards() const
{
    std::vector<Board*> out;
    for (Board* board : m_ListBoard)
        if (board->template GetPanel<T>())
            out.push_back(board);
    return out;
}
