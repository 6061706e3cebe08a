#pragma once

#include "game/core/PoolHandle.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

#include <string>
#include <vector>

namespace engine {
class Object;
class UISprite;
}

class Board;
class Item;
class MatchManager;
class TutorialInfo;
class UIMask;

// Runs the guided pages of a stage: dims the screen with openings over chosen cells and display
// parts, shows the talk box, the finger and the arrow, checks the player's swap against the page,
// forces the colours of the next pieces and unlocks the boosters at their stages.
class TutorialManager : public engine::Component {
public:
    // The tutorial manager of the game scene, or none.
    static TutorialManager* Instance();

    // Size of one board cell on the tutorial layer at the board's design scale.
    static constexpr float CellSize = 69.5f;

    MatchManager* MatchMgr = nullptr;
    // Every page of every stage (scene setting).
    std::vector<TutorialInfo*> List_TutoInfo;
    TutorialInfo* CurrentInfo = nullptr;
    // The layer: dimming background, openings, talk box, finger, arrow and buttons.
    engine::Object* Root = nullptr;
    engine::UISprite* Finger = nullptr;
    engine::Object* Arrow = nullptr;
    engine::Object* TalkBox = nullptr;
    engine::Object* Btn_Next = nullptr;
    engine::Object* Btn_Skip = nullptr;
    engine::Object* TextBox = nullptr;
    // Template of an opening (a mask quad).
    std::string PF_Mask;
    // A tutorial is running (holds back pauses, hints, the reward box and the back key).
    bool isTutorial = false;
    // The pages of the running tutorial.
    std::vector<TutorialInfo*> List_CurrentInfo;
    // The next page to show.
    int CurrentInfoIndex = 0;
    // The openings now in use.
    std::vector<PoolHandle> List_Mask;
    int seq_id = 0;
    // Entry i: the stage at which booster slot i unlocks (scene setting).
    std::vector<int> TutorialItemUnlockStage;
    // A page has been drawn and not yet cleared.
    bool isDirty = false;
    // Cells of the page that the player still has to swap.
    int TouchedCount = 0;
    engine::TweenHandle Finger_Seq;

    // Starts the tutorial of a stage's pages in range; true when the stage has such pages.
    virtual bool Tutorial_Start(int stage, int start_page, int end_page);
    // Checks an accepted swap against the page shown.
    virtual void SwitchingApply(Item* A, Item* B);
    // Ends the page now shown (the match controller, when a stage is left).
    virtual void Tutorial_End();
    // Next button: ends the page.
    void OnClick_Next();
    // Skip button and the back key: ends the tutorial at once.
    virtual void OnClick_Skip();
    // A tap on the dimmed background: Next when it is shown, else Skip.
    void OnClickBg();
    // Clears the page; without pageinit the tutorial ends too.
    void Tutorial_Init(bool pageinit);
    // The booster unlock of a stage: with data stored for good, with effect shown on the display.
    void ApplyItemCover(int stage, bool data, bool effect);
    // Shows the next page of list (or ends the tutorial after its last).
    void Tutorial_Set(const std::vector<TutorialInfo*>& list);
    // The page with that stage and page number, or none.
    TutorialInfo* GetTutorialInfo(int stage, int page) const;
    void SetitemCoverEffect(int stage) { ApplyItemCover(stage, false, true); }
    void SetItemCoverData(int stage) { ApplyItemCover(stage, true, true); }
    // Places a button of the talk box by its slot (0 right, -1 centre, else left).
    static void SetBtnPostion(engine::Object* obj, int index);
    void Tutorial_Stage_Init() {}

    // Where a board cell's lower-left corner and its far corner lie on the tutorial layer.
    bool CellOnLayer(int x, int y, engine::Vec3& lowerLeft, engine::Vec2& size) const;
    // True when every cell of the page lies on this stage's field.
    bool PageFitsField(const TutorialInfo& page) const;

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnRelease() override;

private:
    // The page-end task.
    engine::Task Co_Tutorial_End();
    // An opening from the pool under the layer, or none.
    UIMask* TakeMask();
    void ShowFinger(const std::vector<engine::Vec3>& points);
    void ShowArrow(const engine::Vec3& centre, float halfHeight, bool below);
    void SetLabel(engine::Object* holder, int textId);

    std::string m_listPath;
    engine::TaskHandle m_pageEnd;
    engine::TweenHandle m_arrowBob;

    static inline TutorialManager* s_Instance = nullptr;
};
