/*
 * Runs a stage from loading to its result: it fills a reused grid of cells, turns swaps into moves
 * and passes control to step objects processed each frame. StartGame ends the previous attempt,
 * returns pooled objects, then sets colours, cells, panels and pieces in an order later parts
 * depend on. A swap is a task; an accepted one goes through AcceptMove into the Matching step.
 * SetMatchState moves between play, shuffle, bonus time, clear and fail. The tasks suspend over
 * many frames and share the cell list, colours and step type, so EndAttempt must stop them before
 * pieces are reused.
 */
#include "game/match/MatchManager.h"

#include "game/ability/AbilityManager.h"
#include "game/ability/EffectManager.h"
#include "game/board/Board.h"
#include "game/board/Border.h"
#include "game/board/GravityDisplayer.h"
#include "game/board/Item.h"
#include "game/board/ItemManager.h"
#include "game/board/Panel.h"
#include "game/board/items/ChameleonItem.h"
#include "game/board/items/DonutItem.h"
#include "game/board/items/FoodItem.h"
#include "game/board/items/JellyBearItem.h"
#include "game/board/items/KeyItem.h"
#include "game/board/items/MysteryItem.h"
#include "game/board/items/NormalItem.h"
#include "game/board/items/SpiralItem.h"
#include "game/board/items/TimeBombItem.h"
#include "game/board/panels/ConveyerBeltPanel.h"
#include "game/board/panels/IceCreamCreatorPanel.h"
#include "game/board/panels/IceCreamPanel.h"
#include "game/core/DataManager.h"
#include "game/core/Debug.h"
#include "game/core/GameManager.h"
#include "game/core/MatchDefine.h"
#include "game/core/ObjectPool.h"
#include "game/core/SoundManager.h"
#include "game/core/TableDataManager.h"
#include "game/match/MissionManager.h"
#include "game/match/steps/BaseStep.h"
#include "game/match/steps/BearJumpStep.h"
#include "game/match/steps/BearSpawnStep.h"
#include "game/match/steps/ChameleonStep.h"
#include "game/match/steps/ClearStep.h"
#include "game/match/steps/ConveyerBeltStep.h"
#include "game/match/steps/FailStep.h"
#include "game/match/steps/IceCreamStep.h"
#include "game/match/steps/MagicColorStep.h"
#include "game/match/steps/MatchingStep.h"
#include "game/match/steps/MissionStep.h"
#include "game/match/steps/ShufflingStep.h"
#include "game/match/steps/TimeBombStep.h"
#include "game/match/steps/WaitStep.h"
#include "game/services/FirebaseManager.h"
#include "game/ui/GameContinueWindow.h"
#include "game/ui/MissionWindow.h"
#include "game/ui/NoticeWindow.h"
#include "game/ui/RewardBox.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UI_ThreeMatch.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <array>

namespace {

// Cells are stored row by row: the cell at x, y has index x + MaxX * y, and the stage's panels,
// items and colours use the same index.
constexpr int kCells = MatchDefine::MaxX * MatchDefine::MaxY;
// Ready-made matches are usually gone after one pass; a few more cover the ring rule.
constexpr int kMatchRemovalPasses = 16;

// The order matters to GetHintBoard, which offers the first combination found along these sides.
constexpr std::array<SQR_DIR, 4> kSides = {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT};

// Gives the way back after a step. A piece moved to its RIGHT neighbour leaves its old cell on the
// LEFT, which is the side a match search from the new cell must skip.
SQR_DIR Opposite(SQR_DIR dir)
{
    switch (dir) {
    case SQR_DIR::TOP: return SQR_DIR::BOTTOM;
    case SQR_DIR::BOTTOM: return SQR_DIR::TOP;
    case SQR_DIR::LEFT: return SQR_DIR::RIGHT;
    case SQR_DIR::RIGHT: return SQR_DIR::LEFT;
    default: return SQR_DIR::NONE;
    }
}

void PlayEffect(const char* clip)
{
    SoundManager::Instance().PlayEffect(clip);
}

float Clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

// One frame of a swap movement: the speed grows by the time elapsed, so the move accelerates.
struct SwapMotion {
    float startTime = 0;
    float speed = 5;
    float t = 0;

    void Restart()
    {
        startTime = engine::Time::Now();
        speed = 5;
        t = 0;
    }
    // Each call raises the speed before t is taken from it. With growth 1, a call at 0.1 s gives
    // speed 5.1 and t 0.51; the next at 0.2 s gives speed 5.3 and t 1.06, which ends the move.
    void Advance(float growth)
    {
        const float elapsed = engine::Time::Now() - startTime;
        speed += growth * elapsed;
        t = elapsed * speed;
    }
    // Moves the piece from lifted toward the viewer by lift down onto to; its scale swells to peak and back.
    void Place(Item& piece, const engine::Vec3& from, const engine::Vec3& to, float lift, float peak) const
    {
        // t usually overshoots 1 on the last frame; clamping makes the piece land exactly on its
        // target.
        const float c = Clamp01(t);
        piece.GetTransform().SetPosition(engine::Lerp(engine::Vec3{from.x, from.y, from.z - lift}, to, c));
        // With peak 1.5 the scale is 1.25 at t 0.25, 1.5 at t 0.5, 1.25 at t 0.75 and 1 at the
        // end. A peak below 1 shrinks the piece in the same way.
        const float s = t < 0.5f ? 1 + (peak - 1) * Clamp01(2 * t) : peak + (1 - peak) * Clamp01(2 * (t - 0.5f));
        piece.GetTransform().SetLocalScale({s, s, s});
    }
};

// A combination draws the moved piece over its partner's cell. When the partner's burst is
// over and the piece still stands on its own cell untouched (nothing took it), it goes back
// there: left where it was drawn, it would take the next touch aimed at the partner's cell.
engine::Task ReturnUntakenPiece(Item* piece, Board* home, Board* partner)
{
    // The burst was started just before this task, so it gets a frame to get under way before its
    // flag is polled.
    co_await engine::WaitFrame{};
    co_await engine::WaitWhile{[partner] { return partner->IsItemBrusting; }};
    // The pointer is compared before piece is used, so a piece that has left home is not touched.
    // A cell that bursts or drops keeps the position its own motion gives it.
    if (home->m_item == piece && !home->IsItemBrusting && !home->IsDropAnim) {
        piece->ResetPosition();
        piece->GetTransform().SetLocalScale({1, 1, 1});
    }
}

// Ends the tweens, tasks and delayed calls of an object tree.
void EndMotion(engine::Object& object)
{
    engine::Tweens::Kill(object);
    for (const auto& component : object.Components()) {
        component->StopAllTasks();
        component->CancelAllInvokes();
    }
    // Components sit on children too, so the walk goes down the whole tree; stopping at the root
    // would leave the tasks of cells and pieces running.
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        EndMotion(*object.Child(i));
}

} // namespace

// The first manager created keeps this place; a second one does not displace it, and releasing the
// registered one sets it back to null.
MatchManager* MatchManager::Instance() { return s_Instance; }

void MatchManager::OnCreate()
{
    if (!s_Instance)
        s_Instance = this;
    SetBackgroundSize();
}

// Makes one object per step type, reused from stage to stage. m_Step points into this map, so an
// entry must not be replaced while its step is the current one. Cells are made here too, before a
// StartGame can use them.
void MatchManager::OnBegin()
{
    m_DicStep[StepType::Wait] = std::make_unique<WaitStep>();
    m_DicStep[StepType::Shuffling] = std::make_unique<ShufflingStep>();
    m_DicStep[StepType::Matching] = std::make_unique<MatchingStep>();
    m_DicStep[StepType::TimeBomb] = std::make_unique<TimeBombStep>();
    m_DicStep[StepType::IceCream] = std::make_unique<IceCreamStep>();
    m_DicStep[StepType::ConveyerBelt] = std::make_unique<ConveyerBeltStep>();
    m_DicStep[StepType::Chameleon] = std::make_unique<ChameleonStep>();
    m_DicStep[StepType::MagicColor] = std::make_unique<MagicColorStep>();
    m_DicStep[StepType::BearJump] = std::make_unique<BearJumpStep>();
    m_DicStep[StepType::BearSpawn] = std::make_unique<BearSpawnStep>();
    m_DicStep[StepType::Mission] = std::make_unique<MissionStep>();
    m_DicStep[StepType::Clear] = std::make_unique<ClearStep>();
    m_DicStep[StepType::Fail] = std::make_unique<FailStep>();
    BoardCreate();
    // The hint search starts from a random cell, so hints do not keep favouring one corner.
    m_HintBoard = engine::Random::Range(0, kCells);
}

void MatchManager::OnActivate()
{
    // The subscription is filed under this, which is the key RemoveOwner uses to withdraw it. The
    // size is also set at once, because a change made while the object was inactive was not heard.
    m_ResolutionHandler = GameManager::ResolutionChange.Add([this] { SetBackgroundSize(); }, this);
    SetBackgroundSize();
}

void MatchManager::OnDeactivate()
{
    GameManager::ResolutionChange.RemoveOwner(this);
}

void MatchManager::OnRelease()
{
    // Withdrawn here as well as on deactivation, so that no callback holding this remains after
    // release.
    GameManager::ResolutionChange.RemoveOwner(this);
    if (s_Instance == this)
        s_Instance = nullptr;
}

void MatchManager::OnFrame()
{
    // There is no step until the first SetStep, so the frames before it do nothing.
    if (m_Step)
        m_Step->Step_Process();
}

void MatchManager::OnAppPause(bool paused)
{
    // Play time is the difference of two real-time readings and would include the time in the
    // background. A pause therefore drops the measurement for the attempt; StartGame switches it
    // on again.
    if (paused)
        IsPlaytimeChk = false;
}

// Fills the list completely or leaves it empty. StartGame compares its size with kCells, so a
// half-filled grid must not remain, and an empty list lets a later call try again.
void MatchManager::BoardCreate()
{
    if (!m_ListBoard.empty())
        return;
    ObjectPool* pool = ObjectPool::Instance();
    if (!pool) {
        Util::Debug::LogError("MatchManager: no object pool to take the cells from");
        return;
    }
    for (int i = 0; i < kCells; ++i) {
        Board* board = pool->GetObject<Board>(Board_Template, m_gameField);
        if (!board) {
            Util::Debug::LogError("MatchManager: the cell template " + Board_Template + " gives no cell");
            m_ListBoard.clear();
            return;
        }
        m_ListBoard.push_back(board);
    }
}

// Starts a stage by number from data set 0, with its background. The index is stored before
// loading because the failure message names the stage from it.
void MatchManager::StartGame(int stage)
{
    m_StageIndex = stage;
    if (WindowManager* windows = WindowManager::Instance())
        windows->CloseAll();
    std::optional<Stage> loaded = DataManager::LoadStage(stage, 0);
    if (!loaded) {
        StageUnavailable();
        return;
    }
    SetBackground(stage);
    StartGame(*loaded);
}

// Plays m_StageIndex again from m_DataSet; unlike the start by number it neither closes windows
// nor changes the background.
void MatchManager::StartGame()
{
    std::optional<Stage> loaded = DataManager::LoadStage(m_StageIndex, m_DataSet);
    if (!loaded) {
        StageUnavailable();
        return;
    }
    StartGame(*loaded);
}

// The common end of every start. The stage and the grid are checked before setup begins, and a
// refusal goes through StageUnavailable, which also ends the attempt that was running.
void MatchManager::StartGame(const Stage& stage)
{
    if (std::optional<std::string> fault = stage.Validate()) {
        Util::Debug::LogError("stage " + std::to_string(m_StageIndex) + " refused: " + *fault);
        StageUnavailable();
        return;
    }
    if (static_cast<int>(m_ListBoard.size()) != kCells) {
        Util::Debug::LogError("MatchManager: the field has no cells to play on");
        StageUnavailable();
        return;
    }
    // Tasks and tweens have to stop before the pool takes the pieces back; otherwise they would go
    // on moving or bursting pieces already handed to the new attempt.
    EndAttempt();

    if (ObjectPool* pool = ObjectPool::Instance())
        pool->Restore_All();
    // Every counted piece and panel is back in the pool now, whatever the counts drifted to.
    ChameleonItem::m_Count = DonutItem::m_Count = FoodItem::m_Count = JellyBearItem::m_Count = 0;
    KeyItem::m_Count = MysteryItem::m_Count = SpiralItem::m_Count = TimeBombItem::m_Count = 0;
    IceCreamPanel::m_Count = IceCreamCreatorPanel::m_Count = 0;
    // Range leaves out its upper bound, so the draw is 0 or 1 and both tracks are equally likely.
    SoundManager::Instance().PlayBGM(engine::Random::Range(0, 2) == 0 ? "play_bgm1" : "play_bgm2", true, true);
    // Keeps a copy of its own: the callers' stage is a local that ends with their call, while
    // tasks and later checks still read this one.
    m_CSD = stage;
    // A stage without its own gravity gets one generated before BoardSetting hands the stage to
    // the cells.
    if (!m_CSD->isUseGravity)
        m_CSD->CreateGravity();
    StepInit();
    VariableInit();
    if (ItemManager* items = ItemManager::Instance())
        items->Init();
    if (UI_ThreeMatch* ui = UI_ThreeMatch::Instance())
        ui->UI_Init();
    if (MissionManager* missions = MissionManager::Instance())
        missions->MissionSetting(*m_CSD);
    MissionPopupSetting(*m_CSD);
    // StageSetting fills the colour list and CrazyLevelSetting then removes or reorders entries,
    // so both must come before any piece draws a random colour.
    StageSetting(*m_CSD);
    CrazyLevelSetting();
    // Panels are generated on initialised cells, and the field's position depends on which cells
    // the panels leave empty; hence cells, panels, position.
    BoardSetting(*m_CSD);
    PanelSetting(*m_CSD);
    // RegenMatches holds its stage by reference across a wait. It must get the member's copy,
    // since the parameter's stage may be gone when the task resumes.
    StartTask(RegenMatches(*m_CSD, false));
    BoardPosionSetting();
    if (RewardBox)
        RewardBox->ReStart();
    GravityDisplayer::ClearData();
    // PrepareGame is recorded but starts no step; matching begins when the state is set to
    // Playing.
    SetMatchState(MatchState::PrepareGame);
    IsPlaytimeChk = true;
    GameStartTime = engine::Time::RealSinceStart();
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->Log_Retention_Play();
}

void MatchManager::EndGame()
{
    if (TutorialManager* tutorial = TutorialManager::Instance(); tutorial && tutorial->isTutorial)
        tutorial->Tutorial_End();
    EndAttempt();
    if (m_gameField)
        m_gameField->SetActive(false);
    if (GameManager* game = GameManager::Instance())
        game->SetGameState(GAMESTATE::WorldMap);
}

void MatchManager::GoToEditor()
{
    engine::Engine::Get().LoadScene("EditorMode");
}

// Brings the manager and the shared static flags back to rest. The statics of Item, BaseStep,
// MatchingStep and Board outlive a stage, so whatever is not reset here would leak into the next
// one.
void MatchManager::EndAttempt()
{
    // Stopping comes first, so that no suspended swap or bonus task resumes in the middle of the
    // resets below and sets its flags again.
    StopAllTasks();
    CancelAllInvokes();
    if (m_gameField)
        EndMotion(*m_gameField);
    // Needs the pieces still in place, as it puts their scale and position back; StartGame returns
    // them to the pool only afterwards.
    HintInit();
    FocusInit();

    // Abilities of the attempt stop here and give back their holds.
    if (AbilityManager* ability = AbilityManager::Instance())
        ability->StopAll();
    // A swap stopped halfway does not reach the line that clears this flag, and with it left set
    // Switching would refuse every later swap.
    isSwitching = false;
    SpecialEffect = 0;
    SwitchingApply.Clear();
    Item::ResetSwapState();
    BaseStep::isItemStep = false;
    MatchingStep::MatchBrust = false;
    Board::Clear();
    Board::SpecialPanelDestory();
    Board::ListSeed.clear();
    Board::IsTutorialSeed = false;
    GravityDisplayer::ClearData();
}

// The shared way out when a stage is missing, invalid or has no grid: the attempt ends, the field
// is hidden and the player gets a notice with the stage number on the world map.
void MatchManager::StageUnavailable()
{
    Util::Debug::LogError("stage " + std::to_string(m_StageIndex) + " cannot be played");
    EndAttempt();
    if (m_gameField)
        m_gameField->SetActive(false);
    // Skipped when the world map is already showing, so that state is not entered a second time.
    if (GameManager* game = GameManager::Instance(); game && game->GetGameState() != GAMESTATE::WorldMap)
        game->SetGameState(GAMESTATE::WorldMap);
    if (WindowManager* windows = WindowManager::Instance()) {
        if (NoticeWindow* notice = windows->Open<NoticeWindow>(WindowIds::notice_window))
            notice->notice_setting(TableDataManager::Instance().GetLocalizeText(196) + GetStageText(), nullptr);
    }
}

void MatchManager::StepInit()
{
    for (auto& [type, step] : m_DicStep)
        step->Step_Init();
}

// Resets what one attempt counts. Combos start at 1, which makes the first combo sound combo1, and
// CountineFail at 0, which selects the first kind of continue offer.
void MatchManager::VariableInit()
{
    m_StepType = StepType::Wait;
    m_MatchState = MatchState::Playing;
    m_TouchState = TouchState::Switching;
    SwitchingApply.Clear();
    ComboCnt = 1;
    BonusComboCnt = 1;
    CountineFail = 0;
    GameScore = 0;
    if (UI_ThreeMatch* ui = UI_ThreeMatch::Instance())
        ui->ScoreUpdate(0);
    FocusInit();
    HintInit();
}

void MatchManager::StageSetting(const Stage& stage)
{
    m_AppearColor.clear();
    // Flag i stands for the colour with value i + 1: flags true, false, true give the colours 1
    // and 3. The second bound allows for a list shorter than MaxColor.
    for (int i = 0; i < MatchDefine::MaxColor && i < static_cast<int>(stage.appearColor.size()); ++i)
        if (stage.appearColor[static_cast<std::size_t>(i)])
            m_AppearColor.push_back(static_cast<ColorType>(i + 1));
}

// Makes a stage easier after repeated failures by thinning out one colour. Below 4 failures
// nothing changes. From 4 on, one colour moves to the end of the list and is drawn less often;
// above 8, another colour may first be removed altogether.
void MatchManager::CrazyLevelSetting()
{
    m_CrazyColorProb = 0;
    // An empty record stands in when there is no GameManager, so the lookup below needs no second
    // path.
    GameData local;
    const GameData& data = GameManager::Instance() ? GameManager::Instance()->m_GameData : local;
    const int f = data.SSD_GetData(m_StageIndex).FailCount;
    if (f < 4)
        return;
    if (f > 8) {
        // Takes the highest colour that may go. The loop ends at that colour even when the list is
        // already at AppearColorMin, so at most one colour is removed.
        for (int c = 6; c >= 1; --c) {
            const ColorType color = static_cast<ColorType>(c);
            if (!TryCrazyLevelColor(color))
                continue;
            if (static_cast<int>(m_AppearColor.size()) > MatchDefine::AppearColorMin)
                std::erase(m_AppearColor, color);
            break;
        }
    }
    for (int c = 6; c >= 1; --c) {
        const ColorType color = static_cast<ColorType>(c);
        if (!TryCrazyLevelColor(color))
            continue;
        // The value counts tenths: 4 failures give 3, so the colour is left out of 30% of the
        // draws; 8 give 7, or 70%; from 11 failures it reaches 10 and the colour is no longer
        // drawn.
        m_CrazyColorProb = f - 1;
        // The eased colour has to be last: GetRandomColor shortens the list by one to skip it, and
        // RecolourWithoutMatch reads it from the back.
        std::erase(m_AppearColor, color);
        m_AppearColor.push_back(color);
        break;
    }
}

// Tells whether a colour can be thinned out without harming the stage's goal. It must be in use,
// must not be asked for by an order mission, and must not be the colour of a Ring or Cracker
// panel, whose defence holds a colour number.
bool MatchManager::TryCrazyLevelColor(ColorType c) const
{
    if (std::find(m_AppearColor.begin(), m_AppearColor.end(), c) == m_AppearColor.end())
        return false;
    if (!m_CSD)
        return true;
    // Mission kinds are compared with colours by number, and only order missions count here.
    if (m_CSD->isOrderNMission)
        for (const MissionInfo& mission : m_CSD->missionInfo)
            if (static_cast<int>(mission.kind) == static_cast<int>(c))
                return false;
    for (const Pannels& cell : m_CSD->panels)
        for (const PanelData& panel : cell.listinfo)
            if ((panel.paneltype == PanelType::Ring || panel.paneltype == PanelType::Cracker)
                && panel.defence == static_cast<int>(c))
                return false;
    return true;
}

ColorType MatchManager::GetRandomColor() const
{
    int n = static_cast<int>(m_AppearColor.size());
    if (n == 0) {
        Util::Debug::LogError("GetRandomColor: the stage has no colours");
        return ColorType::None;
    }
    // With probability value 3 the draws 0, 1 and 2 out of ten hide the last entry. Among five
    // colours the eased one then comes up in 0.7 * 1/5 = 14% of the draws instead of 20%.
    if (m_CrazyColorProb > 0 && engine::Random::Range(0, 10) < m_CrazyColorProb)
        n -= 1;
    // Range gives its lower bound for an empty range, so one colour eased away still yields the first.
    return m_AppearColor[static_cast<std::size_t>(engine::Random::Range(0, n))];
}

void MatchManager::SetBonusTimeRandomColor()
{
    m_AppearColor = {ColorType::ORANGE, ColorType::PURPLE, ColorType::BLUE, ColorType::GREEN, ColorType::YELLOW,
        ColorType::RED};
    // Without this reset the last entry of the new list, RED, would inherit the easing.
    m_CrazyColorProb = 0;
}

void MatchManager::SetBackground(int stageIndex)
{
    if (m_Background && !m_backSprite.empty()) {
        const int groups = static_cast<int>(m_backSprite.size());
        // Ten stages share a picture: stages 1 to 10 use group 0, 11 to 20 group 1. With three
        // groups stage 31 returns to group 0. Adding groups before the second remainder keeps the
        // index valid for a negative stage number.
        const int group = (((stageIndex - 1) / 10) % groups + groups) % groups;
        const auto& [atlas, name] = m_backSprite[static_cast<std::size_t>(group)];
        m_Background->SetSprite(atlas, name);
        SetBackgroundSize();
    }
    if (UI_ThreeMatch* ui = UI_ThreeMatch::Instance())
        ui->SetBackground(stageIndex);
}

// Stretches the background to fill the match camera's view. It is called from several places
// because the camera, the engine or the sprite may not be there yet; a call that comes too early
// just returns.
void MatchManager::SetBackgroundSize()
{
    GameManager* game = GameManager::Instance();
    engine::Engine* engine = engine::Engine::Current();
    if (!game || !game->m_matchCamera || !engine || engine->ScreenHeight() <= 0)
        return;
    // The orthographic size is half the visible height. Size 5 on a 1080 x 1920 screen gives a
    // height of 10 and a width of 10 / 1920 * 1080 = 5.625.
    const float height = 2 * game->m_matchCamera->OrthographicSize();
    const float width = height / static_cast<float>(engine->ScreenHeight()) * static_cast<float>(engine->ScreenWidth());
    if (m_Background && m_Background->GetSprite()) {
        const engine::Vec2 size = m_Background->GetSprite()->WorldSize();
        // Width and height are scaled separately, so the picture covers the view exactly but may
        // change its proportions. The check above avoids dividing by a zero size.
        if (size.x > 0 && size.y > 0)
            m_Background->GetTransform().SetLocalScale({width / size.x, height / size.y, 1});
    }
    if (m_BackgroundParticle)
        m_BackgroundParticle->shapeScale = {width, height, 1};
}

std::string MatchManager::GetStageText() const
{
    return std::to_string(m_StageIndex);
}

// Tutorials belong to data set 0; the result tells the caller whether one has started.
bool MatchManager::TutorialCheck()
{
    if (m_DataSet != 0)
        return false;
    TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->Tutorial_Start(m_StageIndex, 0, 10);
}

void MatchManager::PlayTimeCheck()
{
    if (!IsPlaytimeChk)
        return;
    // Reports whole seconds of real time since StartGame; the fraction is cut off.
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->LogEvent_PlayTime(m_StageIndex, static_cast<int>(engine::Time::RealSinceStart() - GameStartTime));
}

// The count is kept per stage, and CrazyLevelSetting reads it at the next start. A clear sets it
// back to 0, which also ends the easing.
void MatchManager::StageFailCount(bool isfail)
{
    GameData local;
    const GameData& data = GameManager::Instance() ? GameManager::Instance()->m_GameData : local;
    StageSaveData record = data.SSD_GetData(m_StageIndex);
    record.FailCount = isfail ? record.FailCount + 1 : 0;
    data.SSD_Save(m_StageIndex, record);
}

// Stores the play, clear and fail totals even when there is no analytics service; only the events
// depend on it. The new totals are also the numbers sent.
void MatchManager::Analytics_GameEnd(bool isClear)
{
    GameData local;
    GameData& data = GameManager::Instance() ? GameManager::Instance()->m_GameData : local;
    FirebaseManager* analytics = FirebaseManager::Instance();
    const int stage = m_StageIndex;
    const int plays = data.SSD_TotalPlayCnt_Plus(stage);
    if (analytics)
        analytics->LogEvent_Play(stage, plays);
    if (isClear) {
        const int clears = data.SSD_TotalClearCnt_Plus(stage);
        if (analytics) {
            analytics->LogEvent_Clear(stage, clears, plays);
            analytics->LogEvent_Continue(stage, CountineFail);
            analytics->LogEvent_Score(stage, GameScore);
            // A clear is worth one star, and each threshold reached adds one. With thresholds of
            // 1000 and 2000 a score of 1500 gives two stars.
            int stars = 1;
            if (m_CSD) {
                stars += GameScore >= m_CSD->scoreStar2 ? 1 : 0;
                stars += GameScore >= m_CSD->scoreStar3 ? 1 : 0;
            }
            analytics->LogEvent_Star(stage, stars);
        }
    } else {
        const int fails = data.SSD_TotalFailCnt_Plus(stage);
        if (analytics) {
            analytics->LogEvent_Fail(stage, fails, plays);
            // GameFail has already counted the failure that ended the attempt, so one less is the
            // number of continues. On a clear each counted failure was followed by a continue.
            analytics->LogEvent_Continue(stage, CountineFail - 1);
        }
    }
    UI_ThreeMatch* ui = UI_ThreeMatch::Instance();
    if (!analytics || !ui)
        return;
    if (ui->m_cashUseCnt[0] > 0)
        analytics->LogEvent_CashItem_H(stage, ui->m_cashUseCnt[0]);
    if (ui->m_cashUseCnt[1] > 0)
        analytics->LogEvent_CashItem_B(stage, ui->m_cashUseCnt[1]);
    if (ui->m_cashUseCnt[2] > 0)
        analytics->LogEvent_CashItem_L(stage, ui->m_cashUseCnt[2]);
}

void MatchManager::MissionPopupSetting(const Stage& stage)
{
    WindowManager* windows = WindowManager::Instance();
    if (!windows)
        return;
    if (MissionWindow* window = windows->Open<MissionWindow>(WindowIds::mission_window))
        window->MissioninfoSetting(stage);
}

// Changes the current step and starts it. A type without an entry leaves the running step as it
// is. Step_Play comes last, so a step that itself calls SetStep from there has its choice kept.
void MatchManager::SetStep(StepType step)
{
    auto it = m_DicStep.find(step);
    if (it == m_DicStep.end())
        return;
    m_StepType = step;
    m_Step = it->second.get();
    m_Step->Step_Play();
}

// Records the state, then starts what belongs to it. The state is stored first because the work
// started here, such as combo counting, reads m_MatchState.
void MatchManager::SetMatchState(MatchState state)
{
    m_MatchState = state;
    switch (state) {
    case MatchState::PrepareGame:
        break;
    case MatchState::Playing:
        SetStep(StepType::Matching);
        break;
    case MatchState::Shuffling:
        StartTask(Co_Shuffling());
        break;
    case MatchState::BonusTime:
        BonusTime();
        break;
    case MatchState::GameClear: {
        SoundManager::Instance().StopBGM(true, 0.5f);
        // Uses the clear to reset the failure count, so the next play of this stage is not eased.
        StageFailCount(false);
        Analytics_GameEnd(true);
        PlayTimeCheck();
        if (WindowManager* windows = WindowManager::Instance())
            windows->Open(WindowIds::game_result_window);
        break;
    }
    case MatchState::GameFail: {
        const int c = CountineFail;
        const FailType cause = MissionManager::Instance() ? MissionManager::Instance()->m_FailType : FailType::None;
        WindowManager* windows = WindowManager::Instance();
        // The offer changes with each failure and stays at the third kind. With no earlier failure
        // the window gets base + 0 and the number 1; after three it gets base + 2 and 4. Each base
        // therefore needs three consecutive GameContinueType values.
        const int step = std::min(c, 2);
        if (windows) {
            // A board that cannot be shuffled into a move is not helped by extra moves, so this
            // cause gets the game over window instead of a continue offer.
            if (cause == FailType::ShufflingOver) {
                windows->Open(WindowIds::game_over_window);
            } else if (cause == FailType::TimeBombOver || cause == FailType::Limit_Move) {
                const int base = cause == FailType::TimeBombOver ? static_cast<int>(GameContinueType::Bomb_MovePlus)
                                                                 : static_cast<int>(GameContinueType::MovePlus);
                if (GameContinueWindow* window = windows->Open<GameContinueWindow>(WindowIds::game_continue_window))
                    window->SetUI(static_cast<GameContinueType>(base + step), c + 1);
            }
        }
        CountineFail += 1;
        StageFailCount(true);
        break;
    }
    }
}

// Ignores a request while another swap is running. The flag is raised in the task, once both cells
// are known to allow the swap.
void MatchManager::Switching(Item* a, Item* b)
{
    if (isSwitching || !a || !b)
        return;
    StartTask(Co_Switching(a, b));
}

// A swap ends in one of three ways: the pieces combine, the swap makes a match, or it is taken
// back. The first two spend a move through AcceptMove; the third restores everything and spends
// none.
engine::Task MatchManager::Co_Switching(Item* A, Item* B)
{
    Board* boardA = A->m_Board;
    Board* boardB = B->m_Board;
    if (!boardA || !boardB || !boardA->IsNowItemSwitch() || !boardB->IsNowItemSwitch())
        co_return;
    isSwitching = true;
    PlayEffect("blockchange");

    const engine::Vec3 StartPos_A = boardA->GetBoardPos();
    const engine::Vec3 StartPos_B = boardB->GetBoardPos();
    SwapMotion motion;
    // Asked in both directions, since one piece may accept the other without the reverse holding.
    // Which one accepts decides whose cell bursts.
    const bool checkCombine_A = A->CheckCombine(B->m_ItemType);
    const bool checkCombine_B = B->CheckCombine(A->m_ItemType);

    if (checkCombine_A || checkCombine_B) {
        // The piece that accepts the other is drawn in front of the one moving in.
        B->GetTransform().SetPosition({StartPos_B.x, StartPos_B.y, StartPos_B.z + (checkCombine_A ? 0.1f : -0.1f)});
        motion.Restart();
        while (motion.t < 1) {
            motion.Advance(1);
            motion.Place(*A, StartPos_A, StartPos_B, 0.3f, 1.5f);
            // The last step of the motion does not wait, so the burst begins in the frame in which
            // the piece lands.
            if (motion.t < 1)
                co_await engine::WaitEndOfFrame{};
        }
        if (A->m_ItemType == ItemType::JellyMon)
            A->GetTransform().SetPosition(StartPos_A);
        // When A accepts B, the burst is on A's own cell with B's kind. Otherwise B's cell bursts
        // with A's kind, and A, drawn over that cell, may have to be sent home afterwards.
        if (checkCombine_A) {
            boardA->CombineBrust(B->m_ItemType);
        } else {
            boardB->CombineBrust(A->m_ItemType);
            StartTask(ReturnUntakenPiece(A, boardA, boardB));
        }
        A->m_BrustEffect = false;
        A->m_BrustArround = false;
        AcceptMove(A, B, true);
        co_return;
    }

    // The cells exchange their pieces before the motion so that FindMatchesAround sees the new
    // layout. The pieces' own m_Board stays unchanged until the swap is kept.
    boardA->m_item = B;
    boardB->m_item = A;
    const std::size_t matchesA = boardA->FindMatchesAround().size();
    const std::size_t matchesB = boardB->FindMatchesAround().size();
    motion.Restart();
    while (motion.t < 1) {
        motion.Advance(1);
        motion.Place(*A, StartPos_A, StartPos_B, 0.3f, 1.5f);
        motion.Place(*B, StartPos_B, StartPos_A, 0.2f, 0.7f);
        if (motion.t < 1)
            co_await engine::WaitEndOfFrame{};
    }

    // No match on either side: the cells get their old pieces back at once, and the return motion
    // accelerates twice as strongly.
    if (matchesA < 1 && matchesB < 1) {
        PlayEffect("popup");
        boardA->m_item = A;
        boardB->m_item = B;
        motion.Restart();
        while (motion.t < 1) {
            motion.Advance(2);
            motion.Place(*A, StartPos_B, StartPos_A, 0.3f, 1.5f);
            motion.Place(*B, StartPos_A, StartPos_B, 0.2f, 0.7f);
            if (motion.t < 1)
                co_await engine::WaitEndOfFrame{};
        }
        // Clears what the motion left behind, so both pieces rest exactly on their cells at normal
        // size.
        A->ResetPosition();
        B->ResetPosition();
        A->GetTransform().SetLocalScale({1, 1, 1});
        B->GetTransform().SetLocalScale({1, 1, 1});
        isSwitching = false;
        co_return;
    }

    // The swap stands, so the pieces now learn their new cells. Both cells are flagged before
    // AcceptMove starts the Matching step.
    A->m_Board = boardB;
    B->m_Board = boardA;
    boardA->IsMatchingCheck = true;
    boardB->IsMatchingCheck = true;
    AcceptMove(A, B, false);
}

// The point where a swap becomes a spent move: limits and intervals advance once, listeners and
// the tutorial hear of it, and matching starts. A swap that was taken back must not come here, as
// it would cost the player a move.
void MatchManager::AcceptMove(Item* A, Item* B, bool combination)
{
    if (MissionManager* missions = MissionManager::Instance()) {
        missions->MoveLimitApply();
        missions->MissionInterval();
    }
    if (ItemManager* items = ItemManager::Instance()) {
        items->Donut_IntervalApply();
        items->Spiral_IntervalApply();
        items->TimeBomb_IntervalApply();
        items->Mystery_IntervalApply();
        items->Chameleon_IntervalApply();
        items->Key_IntervalApply();
    }
    SwitchingApply.Raise();
    if (TutorialManager* tutorial = TutorialManager::Instance(); tutorial && tutorial->isTutorial)
        tutorial->SwitchingApply(A, B);
    BaseStep::isItemStep = true;
    // A combination raises the combo count here, without a sound.
    if (combination)
        ComboPlus(false);
    SetStep(StepType::Matching);
    m_HintBoard = engine::Random::Range(0, kCells);
    // Released after the step has left Wait, so no new swap can slip in between.
    isSwitching = false;
}

void MatchManager::BoardSetting(const Stage& stage)
{
    for (int y = 0; y < MatchDefine::MaxY; ++y)
        for (int x = 0; x < MatchDefine::MaxX; ++x)
            m_ListBoard[static_cast<std::size_t>(x + MatchDefine::MaxX * y)]->Init(x, y, stage);
    Board::Clear();
    Board::SpecialPanelDestory();
}

// Puts the stage's panels on the cells and derives the border, the belt pairs and the drop lists
// from them. The derived parts come after the loop because they look at neighbours that may not
// have their panels before it ends.
void MatchManager::PanelSetting(const Stage& stage)
{
    constexpr float pitch = MatchDefine::BoardWidth;
    std::vector<Point> outline;
    for (int y = 0; y < MatchDefine::MaxY; ++y) {
        for (int x = 0; x < MatchDefine::MaxX; ++x) {
            const std::size_t index = static_cast<std::size_t>(x + MatchDefine::MaxX * y);
            Board* board = m_ListBoard[index];
            for (const PanelData& panel : stage.panels[index].listinfo) {
                const std::string addInfo = panel.addData.value_or("");
                const PanelType type = panel.paneltype;
                if (type == PanelType::JellyBearStart || type == PanelType::FoodArrive || type == PanelType::Warp_Out
                    || type == PanelType::Warp_In || type == PanelType::ConveyerBelt) {
                    board->GenSpecialPanel(type, panel.defence, panel.value, addInfo);
                } else if (type == PanelType::Default_Full) {
                    board->DefaultPanel(type, panel.defence, panel.value, addInfo);
                    // Full cells on the rim get a mask for each outer side they have; the cell at
                    // 0, 0 gets one for its row and one for its column. MaskPanelX serves the top
                    // and bottom rows, MaskPanelY the left and right columns.
                    if (y == 0)
                        board->MaskPanelX(pitch);
                    if (y == MatchDefine::MaxY - 1)
                        board->MaskPanelX(-pitch);
                    if (x == 0)
                        board->MaskPanelY(-pitch);
                    if (x == MatchDefine::MaxX - 1)
                        board->MaskPanelY(pitch);
                    outline.push_back({x, y});
                } else {
                    board->GenPanel(type, panel.defence, panel.value, addInfo);
                }
            }
        }
    }
    ConveyerBeltAddSetting();
    if (m_border)
        m_border->SetBorderMesh(outline);

    // Cells marked by the stage take precedence. The drop ends are worked out only when no cell is
    // marked.
    m_ListDropStart.clear();
    for (Board* board : m_ListBoard)
        if (board->IsListDrop)
            m_ListDropStart.push_back(board);
    if (m_ListDropStart.empty())
        GetBoardDropStartSetting();

    m_ListDropHead.clear();
    GetGravitySetting();
}

// Gives each belt start the cell of the end with the same WaropIndex. If several ends share an
// index, the last one in the list is kept.
void MatchManager::ConveyerBeltAddSetting()
{
    for (ConveyerBeltPanel* start : Board::ListConveyerBeltPanel) {
        if (!start || start->m_ConveyerBeltInfo.Type != ConveyerBeltType::Start)
            continue;
        for (ConveyerBeltPanel* end : Board::ListConveyerBeltPanel)
            if (end && end->m_ConveyerBeltInfo.Type == ConveyerBeltType::End
                && end->m_ConveyerBeltInfo.WaropIndex == start->m_ConveyerBeltInfo.WaropIndex)
                start->m_EndBoard = end->m_Board;
    }
}

// Follows the belt's outgoing direction by one cell. Null means the belt ends here, the neighbour
// has no belt, or the direction leads off the grid; only the last case is logged.
ConveyerBeltPanel* MatchManager::GetNextCoveyerBelt(ConveyerBeltPanel* panel)
{
    if (!panel || !panel->m_Board || panel->m_ConveyerBeltInfo.Type == ConveyerBeltType::End)
        return nullptr;
    Board* board = panel->m_Board;
    Board* next = nullptr;
    switch (panel->m_ConveyerBeltInfo.Dir_Out) {
    case ConveyerBeltDir::Left: next = board->Left(); break;
    case ConveyerBeltDir::Top: next = board->Top(); break;
    case ConveyerBeltDir::Right: next = board->Right(); break;
    case ConveyerBeltDir::Bottom: next = board->Bottom(); break;
    }
    if (!next) {
        Util::Debug::LogError("if(NextBoard == null)");
        return nullptr;
    }
    return next->GetConveyerBeltPanel();
}

// Collects the cells where streams of falling pieces end. In a plain column A over B over C, A has
// no source, so the walk from A finds C; B and C are skipped because they have a source with a
// single direction.
void MatchManager::GetBoardDropStartSetting()
{
    for (Board* board : m_ListBoard) {
        if (board->IsPanelFixed())
            continue;
        // A cell with several possible directions belongs to no single stream and is entered
        // itself.
        if (board->m_PossibleDropDirs.size() > 1)
            m_ListDropStart.push_back(board);
        Board* source = board->Drop();
        if (source && !source->IsPanelFixed() && source->m_PossibleDropDirs.size() <= 1)
            continue;
        // Streams can meet, so an end reached from several beginnings is entered once.
        for (Board* end : FindListDropBoards(board))
            if (std::find(m_ListDropStart.begin(), m_ListDropStart.end(), end) == m_ListDropStart.end())
                m_ListDropStart.push_back(end);
    }
}

std::vector<Board*> MatchManager::FindListDropBoards(Board* board)
{
    std::vector<Board*> path;
    return FindDropBoards(board, path);
}

// Walks downstream from a cell to the cells where its stream ends. A neighbour belongs to the
// stream when its Drop, the cell it is fed from, is this cell. The result may hold a cell twice;
// GetBoardDropStartSetting filters that.
std::vector<Board*> MatchManager::FindDropBoards(Board* board, std::vector<Board*>& path)
{
    std::vector<Board*> list;
    if (!board)
        return list;
    // Drop data that feeds back into itself would walk for ever; a cell already on the walk ends it.
    if (std::find(path.begin(), path.end(), board) != path.end())
        return list;
    // The path holds just the cells between the beginning and here, as each call removes its own
    // on return. Two branches may therefore still reach the same cell.
    path.push_back(board);
    auto append = [&list](const std::vector<Board*>& more) { list.insert(list.end(), more.begin(), more.end()); };
    if (!board->IsPanelFixed()) {
        for (int side = 0; side < 4; ++side) {
            Board* n = (*board)[side];
            if (!n || n->IsPanelFixed())
                continue;
            // A neighbour with several directions stops the walk. This cell is an end when one of
            // those directions is its own.
            if (n->m_PossibleDropDirs.size() > 1) {
                if (IsCheckSameDirection(n->m_PossibleDropDirs, board->DropDir()))
                    list.push_back(board);
                continue;
            }
            if (n->Drop() != board)
                continue;
            if (n->IsWarpOutBoard && n->DropDir() != board->DropDir())
                continue;
            if (board->IsWarpInBoard && n->DropDir() == board->DropDir())
                continue;
            // A cell in front of a warp exit counts as an end, although the walk goes on through
            // the exit.
            if (n->IsWarpOutBoard && std::find(list.begin(), list.end(), board) == list.end())
                list.push_back(board);
            append(FindDropBoards(n, path));
        }
    }
    // Pieces vanish into the warp here, so this cell is an end and the stream continues at the
    // exit.
    if (board->IsWarpInBoard && board->m_warpOutBoard && !board->m_warpOutBoard->IsPanelFixed()) {
        list.push_back(board);
        append(FindDropBoards(board->m_warpOutBoard, path));
    }
    // Nothing is fed from this cell, so the stream ends on it.
    if (list.empty())
        list.push_back(board);
    path.pop_back();
    return list;
}

bool MatchManager::IsCheckSameDirection(const std::vector<DROP_DIR>& dirList, DROP_DIR dir)
{
    return std::find(dirList.begin(), dirList.end(), dir) != dirList.end();
}

// A head is a cell with no real source: each one is null or an empty creator. A cell without any
// sources qualifies as well, since all_of is true for an empty list. ShowGravity starts its
// display from these cells.
void MatchManager::GetGravitySetting()
{
    for (Board* board : m_ListBoard) {
        const std::vector<Board*> sources = board->Drops();
        if (std::all_of(sources.begin(), sources.end(), [](Board* s) { return !s || s->IsCreatorEmpty; }))
            m_ListDropHead.push_back(board);
    }
}

// Fills the empty cells, removes matches that stand ready before the first move, then makes sure a
// move exists. The stage must outlive the wait, as it is held by reference.
engine::Task MatchManager::RegenMatches(const Stage& stage, bool onlyFalling)
{
    (void)onlyFalling;
    GenerateNewItems(stage, false);
    co_await engine::WaitFixedStep{};
    // The work happens in the condition. Recolouring a piece can create a match beside it, so
    // passes repeat until one changes nothing or the limit is reached.
    for (int pass = 0; pass < kMatchRemovalPasses && MatchsCheckAndChange(stage); ++pass) {
    }
    Start_Shuffling();
}

void MatchManager::ItemSetting(const Stage& stage)
{
    StartTask(RegenMatches(stage, false));
}

void MatchManager::GenerateNewItems(const Stage& stage, bool falling)
{
    for (std::size_t i = 0; i < m_ListBoard.size(); ++i) {
        Board* board = m_ListBoard[i];
        // Cells that do not report themselves empty are passed over, so existing pieces stay.
        // Items and colours are read at the cell's own index.
        if (board->IsNowItemEmpty())
            board->GenItem(stage.items[i], stage.colors[i], falling, false);
    }
}

bool MatchManager::MatchsCheckAndChange(const Stage& stage)
{
    bool changed = false;
    for (std::size_t i = 0; i < m_ListBoard.size(); ++i) {
        Board* board = m_ListBoard[i];
        // Only colours left to chance may change; one set by the stage stays even inside a match.
        // The call stands before the "or" so that it still runs when an earlier cell has already
        // changed.
        if (stage.colors[i] == ColorType::Rnd && board->m_item && !board->FindMatchesAround().empty())
            changed = RecolourWithoutMatch(*board) || changed;
        if (!board->IsRingBoard)
            continue;
        Panel* ring = board->GetPanel(PanelType::Ring);
        if (!ring)
            continue;
        // A ring keeps its colour in its defence. Pieces about to drop into it must not have that
        // colour, whether or not the stage fixed theirs.
        const ColorType ringColor = static_cast<ColorType>(ring->Defence);
        std::vector<Board*> sources;
        if (board->m_PossibleDropDirs.size() == 1)
            sources.push_back(board->Drop());
        else
            sources = board->Drops();
        for (Board* source : sources) {
            if (!source || !source->m_item || source->m_item->m_Color != ringColor)
                continue;
            source->m_item->SetColorRandomOther();
            // Counts as a change only if the colour really differs; otherwise a piece with no
            // other colour would keep the passes going to their limit.
            changed = changed || source->m_item->m_Color != ringColor;
        }
    }
    return changed;
}

// Gives the piece another colour that makes no match, trying the stage's other colours in random
// order. If none fits, the old colour returns and the result is false. A piece outside a match is
// recoloured too, which is what lets RecolourPass shuffle the board.
bool MatchManager::RecolourWithoutMatch(Board& board)
{
    Item& item = *board.m_item;
    const ColorType original = item.m_Color;
    std::vector<ColorType> candidates;
    for (ColorType c : m_AppearColor)
        if (c != original && std::find(candidates.begin(), candidates.end(), c) == candidates.end())
            candidates.push_back(c);
    // A Fisher-Yates shuffle: each place from the last down swaps with a random one at or before
    // it, so every order is equally likely.
    for (std::size_t i = candidates.size(); i > 1; --i)
        std::swap(candidates[i - 1], candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(i)))]);
    // The eased colour stays as rare here as in a random draw: tried last, or never when it never appears.
    if (m_CrazyColorProb > 0 && !m_AppearColor.empty()) {
        const ColorType eased = m_AppearColor.back();
        auto it = std::find(candidates.begin(), candidates.end(), eased);
        if (it != candidates.end()) {
            candidates.erase(it);
            if (m_CrazyColorProb < 10)
                candidates.push_back(eased);
        }
    }
    // The colour is set for real before the test, because FindMatchesAround looks at the piece on
    // the cell.
    for (ColorType c : candidates) {
        item.SetColor(c);
        if (board.FindMatchesAround().empty())
            return true;
    }
    item.SetColor(original);
    return false;
}

// True when column x holds a piece in each row; a missing cell or a gap gives false. The row
// passed in plays no part.
bool MatchManager::CheckDropEnd(int x, int y) const
{
    (void)y;
    for (int row = 0; row < MatchDefine::MaxY; ++row) {
        Board* board = GetBoard(x, row);
        if (!board || !board->m_item)
            return false;
    }
    return true;
}

// Rebuilds the drop ends from straight columns alone. With a cell in row 2, holes in rows 3 and 4
// and a fixed panel in row 5, the search passes the holes and enters row 2.
void MatchManager::DropStartSetting()
{
    m_ListDropStart.clear();
    for (Board* board : m_ListBoard) {
        if (board->IsPanelFixed() || board->IsWarpInBoard)
            continue;
        Board* below = board->Bottom();
        while (below && below->GetPanel(PanelType::Default_Empty))
            below = below->Bottom();
        if (!below || below->IsPanelFixed() || below->IsWarpOutBoard)
            m_ListDropStart.push_back(board);
    }
}

// Centres the used part of the grid between the two UI points and shows the field. It counts the
// empty rows and columns on each side and shifts the field by half a cell step for each one of
// difference.
void MatchManager::BoardPosionSetting()
{
    if (m_gameField)
        m_gameField->SetActive(true);
    int firstColumn = -1, lastColumn = -1, firstRow = -1, lastRow = -1;
    for (Board* board : m_ListBoard) {
        if (board->IsEmptyPanel())
            continue;
        // The value -1 means nothing found yet. It needs its own test here, since no column would
        // ever be smaller; the maxima need none. With no used cell all four margins become 0.
        if (firstColumn < 0 || board->X < firstColumn)
            firstColumn = board->X;
        lastColumn = std::max(lastColumn, board->X);
        if (firstRow < 0 || board->Y < firstRow)
            firstRow = board->Y;
        lastRow = std::max(lastRow, board->Y);
    }
    const int left = firstColumn < 0 ? 0 : firstColumn;
    const int right = lastColumn < 0 ? 0 : MatchDefine::MaxX - 1 - lastColumn;
    const int top = firstRow < 0 ? 0 : firstRow;
    const int bottom = lastRow < 0 ? 0 : MatchDefine::MaxY - 1 - lastRow;
    TopEmptyCnt = top;
    BottomEmptyCnt = bottom;

    float c = 0, d = 0;
    GameManager* game = GameManager::Instance();
    UI_ThreeMatch* ui = UI_ThreeMatch::Instance();
    if (game && game->m_uICamera && game->m_matchCamera && ui) {
        // The UI points are seen by another camera, so their height goes through screen
        // coordinates into the match camera's world. A missing point counts as 0.
        auto toMatch = [game](engine::Object* point) {
            if (!point)
                return 0.0f;
            const engine::Vec2 screen = game->m_uICamera->WorldToScreen(point->GetTransform().Position());
            return game->m_matchCamera->ScreenToWorld(screen).y;
        };
        c = toMatch(ui->m_topPoint);
        d = toMatch(ui->m_bottomPoint);
    }
    // With 1 empty column on the left and 3 on the right, x is 2 * 0.36 - 2.88 = -2.16. Empty rows
    // at the top move the field up in the same way.
    if (m_gameField)
        m_gameField->GetTransform().SetPosition(
            {(right - left) * 0.36f - 2.88f, (top - bottom) * 0.36f + (c + d) / 2 + 2.88f, 0});
}

// True means that no cell offers a move, so the board needs a shuffle.
bool MatchManager::ShufflingCheck()
{
    for (Board* board : m_ListBoard)
        if (GetCanSwitchingCount(board) > 0)
            return false;
    return true;
}

// Counts the sides to which the cell's piece could usefully move. Combinations are looked at only
// when no side gives a match, so the number is not a full total; what counts for ShufflingCheck is
// whether it is above zero.
int MatchManager::GetCanSwitchingCount(Board* bd)
{
    if (!bd || !bd->IsNowItemSwitch())
        return 0;
    int count = 0;
    if (bd->IsNowItemMatch()) {
        // Each neighbour is examined as if the piece already stood there, skipping the side it
        // came from.
        for (SQR_DIR side : kSides)
            if (IsPossibleMatch((*bd)[side], bd->m_item->m_Color, Opposite(side)))
                ++count;
        if (count > 0)
            return count;
    }
    for (SQR_DIR side : kSides)
        if (IsPossibleCombin(bd, (*bd)[side]))
            ++count;
    return count;
}

// A missing cell gives false, which ends the walks at the edge of the grid. Pieces that burst or
// drop do not count, as they will not be there when the move is made.
bool MatchManager::IsMatchPartner(const Board* bd, ColorType color)
{
    return bd && bd->m_item && bd->IsNowItemMatch() && !bd->IsItemBrusting && !bd->IsDropAnim
        && bd->m_item->m_Color == color;
}

// Tells whether a piece of this colour would complete a line on the cell. Two partners are enough,
// since the arriving piece is the third. One left and one right make a match; one left and one
// above do not, because row and column are counted apart.
bool MatchManager::IsPossibleMatch(Board* bd, ColorType color, SQR_DIR exception)
{
    if (!bd || !bd->IsNowItemSwitch())
        return false;
    auto walk = [&](SQR_DIR dir) {
        int found = 0;
        if (dir == exception)
            return found;
        for (Board* next = (*bd)[dir]; IsMatchPartner(next, color); next = (*next)[dir])
            ++found;
        return found;
    };
    const int row = walk(SQR_DIR::LEFT) + walk(SQR_DIR::RIGHT);
    const int column = walk(SQR_DIR::TOP) + walk(SQR_DIR::BOTTOM);
    return row >= 2 || column >= 2;
}

bool MatchManager::IsPossibleCombin(Board* a, Board* b)
{
    if (!a || !b || !a->IsNowItemSwitch() || !b->IsNowItemSwitch())
        return false;
    return a->m_item->CheckCombine(b->m_item->m_ItemType) || b->m_item->CheckCombine(a->m_item->m_ItemType);
}

// Changes normal pieces only, so special pieces survive a shuffle. A piece for which no colour
// fits keeps its own.
void MatchManager::RecolourPass()
{
    for (Board* board : m_ListBoard)
        if (board->m_item && board->m_item->m_ItemType == ItemType::Normal)
            RecolourWithoutMatch(*board);
}

// The silent shuffle at the start of a stage; Co_Shuffling is the one the player sees. The board
// is checked before the limit, so the result of the last pass still counts.
void MatchManager::Start_Shuffling()
{
    for (int passes = 0; ShufflingCheck(); ++passes) {
        if (passes >= MaxShuffleTryCount) {
            Util::Debug::LogWarning("no move after " + std::to_string(passes) + " recolour passes");
            if (MissionManager* missions = MissionManager::Instance())
                missions->m_FailType = FailType::ShufflingOver;
            SetStep(StepType::Fail);
            return;
        }
        RecolourPass();
    }
}

engine::Task MatchManager::Co_Shuffling()
{
    if (UI_ThreeMatch* ui = UI_ThreeMatch::Instance())
        ui->ShufflingText();
    auto scaleNormals = [this](float to) {
        for (Board* board : m_ListBoard)
            if (board->m_item && board->m_item->m_ItemType == ItemType::Normal)
                engine::Tweens::Scale(board->m_item->GetTransform(), to, 0.5f);
    };
    scaleNormals(0);
    PlayEffect("shuffle");
    // Lasts as long as the shrinking tween, so the colours change while the pieces are invisible.
    co_await engine::WaitSeconds{0.5f};
    bool found = false;
    for (int passes = 0; passes < MaxShuffleTryCount && !found; ++passes) {
        RecolourPass();
        found = !ShufflingCheck();
    }
    scaleNormals(1);
    co_await engine::WaitSeconds{0.5f};
    if (found) {
        SetMatchState(MatchState::Playing);
        co_return;
    }
    // The cause is set before the Fail step starts, because the fail state picks its window by it.
    if (MissionManager* missions = MissionManager::Instance())
        missions->m_FailType = FailType::ShufflingOver;
    SetStep(StepType::Fail);
}

// Hint tweens loop without end, so they must be killed here. Killing one stops the piece in
// mid-swing, hence the reset of scale and position.
void MatchManager::HintInit()
{
    for (Item* item : List_HintItem) {
        if (!item)
            continue;
        engine::Tweens::Kill(item->GetObject());
        item->GetTransform().SetLocalScale({1, 1, 1});
        item->ResetPosition();
    }
    List_HintItem.clear();
    m_HintOffer = false;
    m_HintTime = 0;
}

// Meant to be called every frame: it adds up frame time and shows a hint once the delay has
// passed. While a hint or the focus is showing it does nothing.
void MatchManager::HintOffer(float time)
{
    if (m_HintOffer || !List_FocusItem.empty())
        return;
    m_HintTime += engine::Time::Delta();
    if (m_HintTime < time)
        return;
    // Reset before the search, so a board without a move is searched again only after another full
    // delay.
    m_HintTime = 0;
    SQR_DIR dir = SQR_DIR::NONE;
    const std::vector<Board*>& cells = GetHintBoard(dir);
    if (cells.empty())
        return;
    for (Board* cell : cells) {
        Item* item = cell->m_item;
        List_HintItem.push_back(item);
        engine::Tweens::Scale(item->GetTransform(), 1.2f, 0.7f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    // GetHintBoard puts the piece to be moved last. That one also swings toward its target, while
    // the others just pulse.
    Item* moving = List_HintItem.back();
    // The slight step in z brings the swinging piece toward the viewer, ahead of its neighbours.
    engine::Vec3 swing{0, 0, -0.0001f};
    switch (dir) {
    case SQR_DIR::TOP: swing.y = 0.1f; break;
    case SQR_DIR::BOTTOM: swing.y = -0.1f; break;
    case SQR_DIR::LEFT: swing.x = -0.1f; break;
    case SQR_DIR::RIGHT: swing.x = 0.1f; break;
    default: break;
    }
    const engine::Vec3 from = moving->GetTransform().Position();
    engine::Tweens::Move(moving->GetTransform(), {from.x + swing.x, from.y + swing.y, from.z + swing.z}, 0.7f)
        .SetEase(engine::Ease::InOutBack)
        .SetLoops(-1, engine::LoopType::Yoyo);
    m_HintOffer = true;
    StartTask(Co_StopHint());
}

engine::Task MatchManager::Co_StopHint()
{
    // A swap can begin while the step is still Wait, so isSwitching is watched as well; otherwise
    // the hint's tweens would pull against the swap motion.
    co_await engine::WaitWhile{[this] { return m_StepType == StepType::Wait && !isSwitching; }};
    HintInit();
}

// Finds a move to show: the partner cells first, the cell to move last, and the direction in dir.
// An empty list with NONE means there is none. The returned list is a member, so the next call
// overwrites it.
std::vector<Board*>& MatchManager::GetHintBoard(SQR_DIR& dir)
{
    bds.clear();
    dir = SQR_DIR::NONE;
    if (static_cast<int>(m_ListBoard.size()) != kCells)
        return bds;
    // Downwards from the cell before m_HintBoard, round to m_HintBoard itself.
    for (int step = 1; step <= kCells; ++step) {
        // With m_HintBoard 0 the first step gives -1, which wraps to the last cell; the final step
        // comes back to cell 0.
        Board* cell = m_ListBoard[static_cast<std::size_t>(((m_HintBoard - step) % kCells + kCells) % kCells)];
        if (!cell->IsNowItemSwitch())
            continue;
        if (cell->IsNowItemMatch()) {
            for (SQR_DIR side : {SQR_DIR::TOP, SQR_DIR::LEFT, SQR_DIR::BOTTOM, SQR_DIR::RIGHT}) {
                std::vector<Board*> partners = GetPossibleMatch((*cell)[side], cell->m_item->m_Color, Opposite(side));
                if (partners.empty())
                    continue;
                bds = std::move(partners);
                bds.push_back(cell);
                dir = side;
                return bds;
            }
        }
        for (SQR_DIR side : kSides) {
            Board* partner = (*cell)[side];
            if (!IsPossibleCombin(cell, partner))
                continue;
            bds = {partner, cell};
            dir = side;
            return bds;
        }
    }
    return bds;
}

// The same search as IsPossibleMatch, but it collects the partners. A line shorter than two is
// left out: one partner in the row and three in the column give just those three. Uses the member
// buffers li_board_x and li_board_y.
std::vector<Board*> MatchManager::GetPossibleMatch(Board* bd, ColorType color, SQR_DIR exception)
{
    std::vector<Board*> partners;
    if (!bd || !bd->IsNowItemSwitch())
        return partners;
    auto walk = [&](std::vector<Board*>& into, SQR_DIR dir) {
        if (dir == exception)
            return;
        for (Board* next = (*bd)[dir]; IsMatchPartner(next, color); next = (*next)[dir])
            into.push_back(next);
    };
    li_board_x.clear();
    walk(li_board_x, SQR_DIR::LEFT);
    walk(li_board_x, SQR_DIR::RIGHT);
    if (li_board_x.size() >= 2)
        partners = li_board_x;
    li_board_y.clear();
    walk(li_board_y, SQR_DIR::TOP);
    walk(li_board_y, SQR_DIR::BOTTOM);
    if (li_board_y.size() >= 2)
        partners.insert(partners.end(), li_board_y.begin(), li_board_y.end());
    return partners;
}

// Pulses the pieces the stage wants noticed. Indices outside the grid and cells without a piece
// are skipped. While any are listed, HintOffer stays quiet.
void MatchManager::FocusShow()
{
    if (!m_CSD || m_CSD->focus.empty())
        return;
    m_IsFocus = true;
    for (int index : m_CSD->focus) {
        Board* cell = index >= 0 && index < static_cast<int>(m_ListBoard.size()) ? m_ListBoard[static_cast<std::size_t>(index)] : nullptr;
        if (cell && cell->m_item)
            List_FocusItem.push_back(cell->m_item);
    }
    for (Item* item : List_FocusItem)
        engine::Tweens::Scale(item->GetTransform(), 1.3f, 0.7f).SetLoops(-1, engine::LoopType::Yoyo);
    StartTask(Co_StopFocus());
}

engine::Task MatchManager::Co_StopFocus()
{
    // Unlike the hint, the focus ignores isSwitching, so a swap that is taken back leaves it
    // running.
    co_await engine::WaitWhile{[this] { return m_StepType == StepType::Wait; }};
    FocusInit();
}

void MatchManager::ShowGravity()
{
    for (Board* head : m_ListDropHead)
        if (head->GetObject().ActiveInHierarchy() && head->m_GravityDisplayer)
            head->m_GravityDisplayer->Play();
}

bool MatchManager::FocusContainsItem(const Item* item) const
{
    return item && std::find(List_FocusItem.begin(), List_FocusItem.end(), item) != List_FocusItem.end();
}

// The focus changes scale alone, so no position needs restoring, in contrast to HintInit.
void MatchManager::FocusInit()
{
    m_IsFocus = false;
    for (Item* item : List_FocusItem) {
        if (!item)
            continue;
        engine::Tweens::Kill(item->GetObject());
        item->GetTransform().SetLocalScale({1, 1, 1});
    }
    List_FocusItem.clear();
}

void MatchManager::ComboPlus(bool sound)
{
    // The clip follows the count before it is raised: the first combo plays combo1, and from
    // MaxComboCnt on the same clip repeats. Outside Playing the count stands still, and so does
    // the sound.
    if (sound)
        SoundManager::Instance().PlayEffect("combo" + std::to_string(std::min(ComboCnt, MaxComboCnt)));
    if (m_MatchState == MatchState::Playing)
        ++ComboCnt;
}

// The score counts even without a UI. Without a cell there is no floating text, just the new
// total.
void MatchManager::ScoreTextShow(int Score, Board* board, ColorType color)
{
    GameScore += Score;
    UI_ThreeMatch* ui = UI_ThreeMatch::Instance();
    if (!ui)
        return;
    if (board)
        ui->ScoreText(Score, board->GetBoardPos(), color);
    ui->ScoreUpdate(GameScore);
}

// Closes a chain: from a count of 4 it is shown and compared with the achievement, then the count
// returns to 1. IsShowComboText stays set so that Co_BonusTime can give the text time.
void MatchManager::ComboText()
{
    IsShowComboText = false;
    if (m_MatchState == MatchState::Playing && ComboCnt > 3) {
        if (UI_ThreeMatch* ui = UI_ThreeMatch::Instance())
            ui->ComboText(ComboCnt);
        IsShowComboText = true;
        if (GameManager* game = GameManager::Instance())
            game->GPGS_AchivenmentCompare(GameManager::Achivenment::Combo, ComboCnt);
    }
    ComboCnt = 1;
}

void MatchManager::MatchBrust(std::vector<Board*>& boards)
{
    for (Board* cell : boards) {
        if (!cell->IsMatchBrust)
            continue;
        // Lowered before the burst, so a cell that appears twice in the list bursts once.
        cell->IsMatchBrust = false;
        ItemType kind = cell->m_item ? cell->m_item->m_ItemType : ItemType::None;
        // Line pieces go a moment later, so the match shows before their shot.
        bool line = kind == ItemType::Line_X || kind == ItemType::Line_Y || kind == ItemType::Line_C;
        cell->Brust(false, line ? 0.1f : 0.0f, false, true);
    }
}

void MatchManager::BonusTime() { StartTask(Co_BonusTime()); }

// Turns each remaining move into a bonus piece, bursts all special pieces and then enters
// GameClear. Without moves left it merely waits a little before the last two.
engine::Task MatchManager::Co_BonusTime()
{
    if (IsShowComboText)
        co_await engine::WaitSeconds{0.8f};
    int remain_MoveCnt = m_CSD ? m_CSD->limit_Move : 0;
    if (remain_MoveCnt <= 0) {
        co_await engine::WaitSeconds{2.0f};
    } else {
        co_await engine::WaitSeconds{0.3f};
        SoundManager::Instance().PlayBGM("clear_bgm", true, true);
        SoundManager::Instance().PlayEffect("bonus_time");
        if (UI_ThreeMatch* ui = UI_ThreeMatch::Instance()) {
            co_await ui->StageClearEvent();
            // The instance is asked for again because the UI may have gone while the task was
            // waiting.
            if (UI_ThreeMatch* shown = UI_ThreeMatch::Instance())
                shown->BonusTime();
        }
        while (remain_MoveCnt > 0) {
            if (Board* cell = GetNormalItemBoard()) {
                --remain_MoveCnt;
                if (UI_ThreeMatch* shown = UI_ThreeMatch::Instance())
                    shown->MoveLimitSetting(remain_MoveCnt);
                // Not awaited: a new piece starts every 0.1 s while each takes 0.2 s, so creations
                // overlap and CreateCnt keeps track of them.
                StartTask(CreateBonusItem(cell, false));
                co_await engine::WaitSeconds{0.1f};
                continue;
            }
            // No normal piece: bursting the special pieces refills the board with some. A board
            // at rest with neither kind would search forever, so the moves left are given up.
            if (!GetSpecialItem() && CreateCnt == 0 && m_StepType == StepType::Clear) {
                Util::Debug::LogWarning("Bonus time: no piece left to turn into a bonus piece");
                break;
            }
            co_await Co_AllBrustSpecialPiece();
            co_await engine::WaitFrame{};
        }
    }
    co_await Co_AllBrustSpecialPiece();
    SetMatchState(MatchState::GameClear);
}

// Marks the cell busy, plays the effect and after 0.2 s puts a bomb or a cross there with equal
// chance. CreateCnt must come down again at the end, since the burst that follows waits for it to
// reach zero.
engine::Task MatchManager::CreateBonusItem(Board* board, bool)
{
    ++CreateCnt;
    // Busy until the bonus piece stands, so no later move picks the same cell.
    board->IsItemBrusting = true;
    SoundManager::Instance().PlayEffect("create_bonus");
    if (EffectManager* fx = EffectManager::Instance())
        fx->BonusItemChangeEffect(board->GetBoardPos());
    co_await engine::WaitSeconds{0.2f};
    ItemType kind = engine::Random::Range(0, 2) == 0 ? ItemType::BonusBomb : ItemType::BonusCross;
    board->IsItemBrusting = false;
    board->GenItem(kind, ColorType::None, false, true);
    --CreateCnt;
}

// Bursts special pieces one by one until the board rests without any. Returns after the first wait
// if there are none.
engine::Task MatchManager::Co_AllBrustSpecialPiece()
{
    // Pieces still being created are not on the board yet, and a search now would miss them.
    co_await engine::WaitWhile{[this] { return CreateCnt > 0; }};
    Board* cell = GetSpecialItem();
    while (cell) {
        cell->Brust(false, 0, true, true);
        SetStep(StepType::Matching);
        co_await engine::WaitSeconds{0.2f};
        // Searched anew after each burst, because one burst may set off or remove others.
        cell = GetSpecialItem();
        if (cell)
            continue;
        // Falling refills can bring in new special pieces, so the last look waits until the board
        // has reached the Clear step.
        co_await engine::WaitUntil{[this] { return m_StepType == StepType::Clear; }};
        cell = GetSpecialItem();
    }
}

// Returns the first special piece in cell order that can burst now; pieces held by a panel or
// already bursting are passed over. Null ends the bursting loop.
Board* MatchManager::GetSpecialItem() const
{
    for (Board* board : m_ListBoard) {
        if (!board->m_item || !board->IsPanelItemExist() || !board->IsPanelItemBrust() || board->IsItemBrusting)
            continue;
        switch (board->m_item->m_ItemType) {
        case ItemType::Line_X:
        case ItemType::Line_Y:
        case ItemType::Line_C:
        case ItemType::Bomb:
        case ItemType::Rainbow:
        case ItemType::BonusCross:
        case ItemType::BonusBomb:
        case ItemType::Butterfly:
            return board;
        default:
            break;
        }
    }
    return nullptr;
}

// Picks at random among normal pieces that are not bursting, or gives null. Leaving out bursting
// cells keeps CreateBonusItem from getting a cell twice.
Board* MatchManager::GetNormalItemBoard() const
{
    std::vector<Board*> cells;
    for (Board* board : GetItemBoards<NormalItem>())
        if (!board->IsItemBrusting)
            cells.push_back(board);
    if (cells.empty())
        return nullptr;
    return cells[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cells.size())))];
}

std::vector<Board*> MatchManager::GetNormalItemBoards(int cnt) const
{
    std::vector<Board*> pool;
    for (Board* board : GetItemBoards<NormalItem>())
        if (!board->IsDropAnim && !board->IsItemBrusting)
            pool.push_back(board);
    std::vector<Board*> out;
    // Drawn pieces leave the pool, so no cell comes twice; if cnt exceeds the pool, the result is
    // shorter.
    while (static_cast<int>(out.size()) < cnt && !pool.empty()) {
        std::size_t pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
        out.push_back(pool[pick]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return out;
}

void MatchManager::Continue_BonusItem(int itemCount, std::function<void()> complete)
{
    StartTask(Co_Continue_BonusItem(itemCount, std::move(complete)));
}

// One item gives a bomb, two or more a bomb and then a rainbow. The second cell is chosen after
// the first piece has landed, so it cannot be the bomb's. complete is called even when no cell was
// found.
engine::Task MatchManager::Co_Continue_BonusItem(int itemCount, std::function<void()> complete)
{
    if (itemCount > 0)
        if (Board* cell = GetNormalItemBoard())
            co_await Co_CreateSpecailItem(cell, ItemType::Bomb, cell->m_item->m_Color);
    if (itemCount > 1)
        if (Board* cell = GetNormalItemBoard())
            co_await Co_CreateSpecailItem(cell, ItemType::Rainbow, ColorType::None);
    if (complete)
        complete();
}

void MatchManager::AdReward_Item(int item) { StartTask(Co_AdReward_Item(item)); }

engine::Task MatchManager::Co_AdReward_Item(int item)
{
    Board* cell = GetNormalItemBoard();
    if (!cell)
        co_return;
    static constexpr ItemType kinds[] = {
        ItemType::Line_X, ItemType::Line_Y, ItemType::Line_C, ItemType::Bomb, ItemType::Rainbow};
    if (item < 0 || item > 4)
        co_return;
    // Kinds 0 to 3 take the colour of the piece they replace; 4 is the rainbow, which has none.
    // Other numbers have already been turned away above.
    ColorType color = item == 4 ? ColorType::None : cell->m_item->m_Color;
    co_await Co_CreateSpecailItem(cell, kinds[item], color);
}

// Flies a temporary piece to the cell, then generates the real one there and destroys the flyer.
// Both flags keep the cell out of matches and random picks during the flight.
engine::Task MatchManager::Co_CreateSpecailItem(Board* board, ItemType type, ColorType color)
{
    board->IsItemBrusting = true;
    board->IsDropAnim = true;
    // The flag outlives this task when the attempt ends mid-flight.
    auto end = std::make_shared<bool>(false);
    Item* flying = board->CreateItem(type, color);
    if (flying) {
        engine::Transform& t = flying->GetTransform();
        t.SetPosition({0, 0, -1});
        engine::Vec3 to = board->GetBoardPos();
        engine::Sequence& seq = engine::Tweens::NewSequence();
        // Growth fills the first 0.4 s and shrinking the next 0.4 s, so the piece is back at
        // normal size when the 0.8 s jump lands.
        seq.Insert(0, engine::Tweens::Scale(t, 2.0f, 0.4f).SetEase(engine::Ease::OutCubic));
        seq.Insert(0.4f, engine::Tweens::Scale(t, 1.0f, 0.4f).SetEase(engine::Ease::InCubic));
        seq.Insert(0, engine::Tweens::Jump(t, {to.x, to.y, to.z - 1}, 1.0f, 1, 0.8f).SetEase(engine::Ease::Linear));
        // Ties the sequence to the flying piece, so killing that object's tweens ends it too.
        seq.SetTarget(&flying->GetObject());
        seq.OnComplete([end] { *end = true; });
        // A plain pointer is enough for the wait, as this task holds its own share of the flag
        // until it ends.
        const bool* landed = end.get();
        co_await engine::WaitUntil{[landed] { return *landed; }};
    } else {
        // The flight is lost but the piece is still placed below.
        Util::Debug::LogWarning("A special piece to place has no template");
    }
    board->GenItem(type, color, false, false);
    board->IsItemBrusting = false;
    board->IsDropAnim = false;
    // Set once the cell is free again, so that the new piece can take part in the next match
    // check.
    board->IsMatchingCheck = true;
    if (EffectManager* fx = EffectManager::Instance())
        fx->ItemChangeEffect(board->GetBoardPos());
    if (flying)
        flying->Destroy();
    SoundManager::Instance().PlayEffect("tm");
}
