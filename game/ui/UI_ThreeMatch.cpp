/*
 * Drives the stage screen: goals, score and stars, move counter, captions, boosters, the rewarded
 * offer and the banner. UI_Init resets it for each attempt. A booster passes from ButtonClick
 * through CashItemSelect to CashItemUse, which reserves it in m_cashPending, and CashItemImpact
 * pays for it when the animation strikes; m_cashAttempt ties a running animation to its attempt.
 * Score changes go through ScoreUpdate, whose count-up feeds ShowScore. Effects come from the
 * ObjectPool, and tasks and tweens that outlast the call keep a PoolHandle to them.
 */
#include "game/ui/UI_ThreeMatch.h"

#include "game/core/Debug.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectPool.h"
#include "game/core/PlayerAssetManager.h"
#include "game/core/SoundManager.h"
#include "game/core/Stage.h"
#include "game/match/MatchManager.h"
#include "game/services/AdManager.h"
#include "game/ability/AbilityManager.h"
#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/ui/AdsHightController.h"
#include "game/ui/Bezier.h"
#include "game/ui/ButtonBindings.h"
#include "game/ui/GoalItem.h"
#include "game/ui/ItemBuyWindow.h"
#include "game/ui/NoticeWindow.h"
#include "game/ui/OneButtonWindow.h"
#include "game/ui/TwoButtonWindow.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/Text_Ani.h"
#include "game/ui/TemplateLists.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweenRotation.h"
#include "engine/ui/UITweenScale.h"
#include "engine/ui/UIWidget.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>

namespace {

// caption is the number given to Text_Ani::SetTextAni and sound the name given to PlayEffect.
// ComboText takes both from one entry, which keeps text and voice paired.
struct ComboCaption {
    int caption;
    const char* sound;
};

// Caption and voice by combo, from a combo of 4; longer combos keep the last.
constexpr std::array<ComboCaption, 6> kComboCaptions{{{0, "compose_well_done"}, {1, "compose_perfect"},
    {2, "compose_victory"}, {3, "compose_fantastic"}, {4, "compose_amazing"}, {5, "compose_follow me"}}};

// The offered pieces are drawn from the board's pictures.
const std::string kPieceAtlas = "board/";

// Copies at most N entries. A shorter list leaves the remaining slots as they were, and surplus
// entries are ignored: with three slots and two entries, the third slot is untouched.
template <class T, std::size_t N>
void ReadArray(const engine::TemplateFields& fields, const std::string& key, std::array<T*, N>& out)
{
    std::vector<T*> read = TemplateLists::Components<T>(fields, key);
    for (std::size_t i = 0; i < N && i < read.size(); ++i)
        out[i] = read[i];
}

} // namespace

// Borrows an object of the prefab from the pool and returns it, or its T component. The result is
// null without a pool or a prefab name, so callers test it; a non-null result also proves that the
// pool exists.
template <class T>
T* UI_ThreeMatch::Take(const std::string& prefab) const
{
    ObjectPool* pool = ObjectPool::Instance();
    if (!pool || prefab.empty())
        return nullptr;
    engine::Object* object = pool->GetObject(prefab, m_objPanel);
    // Object is not a component of itself, so the GetComponent branch must not be compiled for it.
    if constexpr (std::is_same_v<T, engine::Object>)
        return object;
    else
        return object ? object->GetComponent<T>() : nullptr;
}

UI_ThreeMatch::UI_ThreeMatch()
{
    m_GameState = GAMESTATE::ThreeMatch;
}

UI_ThreeMatch* UI_ThreeMatch::Instance() { return s_Instance; }

void UI_ThreeMatch::Load(const engine::TemplateFields& fields)
{
    m_threeMatchObject = fields.ObjectAt("m_threeMatchObject");
    m_topPoint = fields.ObjectAt("m_topPoint");
    m_bottomPoint = fields.ObjectAt("m_bottomPoint");
    m_listGoalItem = TemplateLists::Components<GoalItem>(fields, "m_listGoalItem");
    m_GoalGrid = fields.ComponentAt<engine::UIGrid>("m_GoalGrid");
    m_moveLabel = fields.ComponentAt<engine::UILabel>("m_moveLabel");
    m_scoreBase = fields.ObjectAt("m_scoreBase");
    m_score1 = fields.ObjectAt("m_score1");
    m_score2 = fields.ObjectAt("m_score2");
    m_score3 = fields.ObjectAt("m_score3");
    m_star1 = fields.ObjectAt("m_star1");
    m_star2 = fields.ObjectAt("m_star2");
    m_star3 = fields.ObjectAt("m_star3");
    m_scoreGauge = fields.ComponentAt<engine::UISprite>("m_scoreGauge");
    m_scoreLabel = fields.ComponentAt<engine::UILabel>("m_scoreLabel");
    m_stage = fields.ComponentAt<engine::UILabel>("m_stage");
    ReadArray(fields, "m_cashItemLabels", m_cashItemLabels);
    ReadArray<engine::Object>(fields, "m_cashItemPlus", m_cashItemPlus);
    ReadArray<engine::Object>(fields, "m_cashItemCovers", m_cashItemCovers);
    m_Block = fields.ObjectAt("m_Block");
    m_jellyMonText = fields.ObjectAt("m_jellyMonText");
    m_adBtn = fields.ComponentAt<engine::UIButton>("m_adBtn");
    m_bottomGrid = fields.ComponentAt<engine::UIGrid>("m_bottomGrid");
    // Emptied first so that loading again does not add the same targets twice. Entries without an
    // "Obj" path are dropped.
    List_Tutorial_Target.clear();
    if (auto it = fields.Json().find("List_Tutorial_Target"); it != fields.Json().end() && it->is_array())
        for (const auto& entry : *it) {
            const std::string path = entry.is_object() ? entry.value("Obj", std::string()) : std::string();
            if (!path.empty())
                List_Tutorial_Target.push_back({entry.value("Stage", 0), entry.value("Page", 0), entry.value("Index", 0), fields.Root().Find(path)});
        }
    PF_GetMissionItem = fields.String("PF_GetMissionItem", PF_GetMissionItem);
    PF_ScoreText = fields.String("PF_ScoreText", PF_ScoreText);
    PF_ComboText = fields.String("PF_ComboText", PF_ComboText);
    PF_BonusTime = fields.String("PF_BonusTime", PF_BonusTime);
    PF_MoveWarning = fields.String("PF_MoveWarning", PF_MoveWarning);
    PF_Cash_Hammer = fields.String("PF_Cash_Hammer", PF_Cash_Hammer);
    PF_Cash_Bomb = fields.String("PF_Cash_Bomb", PF_Cash_Bomb);
    PF_Cash_Thunder = fields.String("PF_Cash_Thunder", PF_Cash_Thunder);
    m_editStartButton = fields.ObjectAt("m_editStartButton");
    m_editEndButton = fields.ObjectAt("m_editEndButton");
    m_objPanel = fields.ObjectAt("m_objPanel");
    m_StageClear = fields.ObjectAt("m_StageClear");
    m_Background = fields.ComponentAt<engine::UISprite>("m_Background");
    // The built-in names are replaced only when the template has a list; otherwise they stay in
    // use.
    if (auto it = fields.Json().find("m_BackSpriteName"); it != fields.Json().end() && it->is_array()) {
        m_BackSpriteName.clear();
        for (const auto& name : *it)
            if (name.is_string())
                m_BackSpriteName.push_back(name.get<std::string>());
    }
    // The template names the method and this function maps the name to a call. Returning false
    // reports a name this display does not know, so a new bindable method needs a branch here.
    ButtonBindings::Bind(fields, [this](const std::string& method, engine::Object& pressed) {
        if (method == "ButtonClick")
            ButtonClick(pressed);
        else if (method == "AdClick")
            AdClick();
        else
            return false;
        return true;
    });
    m_movesScale = fields.ComponentAt<engine::UITweenScale>("m_movesScale");
    m_movesRotate = fields.ComponentAt<engine::UITweenRotation>("m_movesRotate");
    m_movesAnimationLoopTime = fields.Float("m_movesAnimationLoopTime", m_movesAnimationLoopTime);
    m_movesColor = fields.GetColor("m_movesColor", m_movesColor);
    m_movesEffectColor = fields.GetColor("m_movesEffectColor", m_movesEffectColor);
    m_moveCountAni = fields.ObjectAt("m_moveCountAni");
    m_moveCountLable = fields.ComponentAt<engine::UILabel>("m_moveCountLable");
    if (auto it = fields.Json().find("m_ScoreTextSetting"); it != fields.Json().end() && it->is_array()) {
        m_ScoreTextSetting.clear();
        for (const auto& entry : *it) {
            ScoreTextSettting s;
            if (entry.is_object()) {
                if (entry.contains("color"))
                    engine::TemplateFields::ReadColor(entry["color"], s.color);
                if (entry.contains("effectColor"))
                    engine::TemplateFields::ReadColor(entry["effectColor"], s.effectColor);
            }
            // An entry that is not an object still takes a place with default colours. ScoreText
            // picks entries by colour number, so skipping one would shift all that follow.
            m_ScoreTextSetting.push_back(s);
        }
    }
}

void UI_ThreeMatch::OnCreate()
{
    // The first display created keeps the role; a second one does not replace it.
    if (!s_Instance)
        s_Instance = this;
    if (m_editStartButton)
        m_editStartButton->SetActive(false);
    if (m_editEndButton)
        m_editEndButton->SetActive(false);
    // Only a display with the advertisement button has a piece to offer.
    if (m_adBtn)
        m_adRewardItem = engine::Random::Range(0, 5);
}

void UI_ThreeMatch::OnActivate()
{
    UI_Base::OnActivate();
    // The wallet shows every booster change on the slots while the stage screen is up.
    PlayerAssetManager::Instance().ItemSlotRefresh = [](int index) {
        // Nothing is captured: the display is looked up at each change, so the callback holds no
        // pointer to one that has been destroyed.
        if (UI_ThreeMatch* shown = UI_ThreeMatch::Instance())
            shown->CashItemUpdate(index);
    };
}

void UI_ThreeMatch::OnBegin()
{
    ObjectPool* pool = ObjectPool::Instance();
    if (pool && !PF_GetMissionItem.empty())
        pool->CreatePool(PF_GetMissionItem, 50);
    if (pool && !PF_ScoreText.empty())
        pool->CreatePool(PF_ScoreText, 90);
}

void UI_ThreeMatch::OnDeactivate()
{
    // Only the registered display removes the callback, so another one being switched off does not
    // cut the wallet's link to it.
    if (s_Instance == this)
        PlayerAssetManager::Instance().ItemSlotRefresh = nullptr;
    ClearMissionItemAnim();
    if (AdManager* ads = AdManager::Instance())
        ads->Banner_Top_Hide();
}

void UI_ThreeMatch::OnRelease()
{
    UI_Base::OnRelease();
    if (s_Instance == this)
        s_Instance = nullptr;
    UI_Base::OnRelease();
}

void UI_ThreeMatch::StartUI()
{
    if (m_threeMatchObject)
        m_threeMatchObject->SetActive(true);
}

void UI_ThreeMatch::EndUI()
{
    // The aim is dropped before hiding; otherwise the blocker, the raised button and the booster
    // touch state would outlast the screen.
    ClearCashItemSelection();
    if (m_threeMatchObject)
        m_threeMatchObject->SetActive(false);
}

// Buttons are told apart by object name. "Pause" opens its window only while the match waits for a
// move, no swap is running and no tutorial is shown.
void UI_ThreeMatch::ButtonClick(engine::Object& pressed)
{
    if (pressed.Name() == "Pause") {
        MatchManager* match = MatchManager::Instance();
        TutorialManager* tutorial = TutorialManager::Instance();
        if (!match || match->m_StepType != StepType::Wait || match->isSwitching || (tutorial && tutorial->isTutorial))
            return;
        if (WindowManager* windows = WindowManager::Instance())
            windows->Open(WindowIds::pause_window);
        return;
    }
    static constexpr std::array<const char*, 3> kButtons{"C_Item1", "C_Item2", "C_Item3"};
    for (std::size_t n = 0; n < kButtons.size(); ++n) {
        if (pressed.Name() != kButtons[n])
            continue;
        // The position in kButtons is the booster's number, so "C_Item1" gives 0. The order of the
        // names has to follow the values of CashItem.
        const auto c_item = static_cast<CashItem>(n);
        // A second press of the aimed booster drops it; the step check is CashItemSelect's.
        if (c_item == SelectCashItem) {
            CashItemSelect(CashItem::None);
            return;
        }
        MatchManager* match = MatchManager::Instance();
        if (!match || match->m_StepType != StepType::Wait)
            return;
        // The old button goes back under the blocker before the new one is remembered.
        if (SelectCashItem != CashItem::None && CashItemAvailable(c_item) > 0)
            RaiseSelected(false);
        // A button is remembered only if its booster can be aimed. With none left, CashItemSelect
        // opens the buy window instead, and an earlier aim stays with its own button.
        if (CashItemAvailable(c_item) > 0)
            SelectCashItemObject = &pressed;
        CashItemSelect(c_item);
        return;
    }
}

void UI_ThreeMatch::JellyMon_Select(bool select)
{
    if (m_Block)
        m_Block->SetActive(select);
    if (m_jellyMonText)
        m_jellyMonText->SetActive(select);
}

// Owned boosters less those whose animation has not struck yet: with 3 in the wallet and 1 in the
// air, 2 can still be used. A number outside the pending array counts as none.
int UI_ThreeMatch::CashItemAvailable(CashItem c_item) const
{
    const int index = static_cast<int>(c_item);
    if (index < 0 || index >= static_cast<int>(m_cashPending.size()))
        return 0;
    return PlayerAssetManager::Instance().GetItemCount(index) - m_cashPending[static_cast<std::size_t>(index)];
}

// Aims a booster, drops the aim for None, or offers a purchase when none is available. Outside the
// waiting step, or for the booster already aimed, it does nothing. Aiming sets three things that
// ClearCashItemSelection undoes together: the blocker, the touch state and the raised button.
void UI_ThreeMatch::CashItemSelect(CashItem c_item)
{
    MatchManager* match = MatchManager::Instance();
    if (!match || match->m_StepType != StepType::Wait || c_item == SelectCashItem)
        return;
    if (c_item == CashItem::None) {
        ClearCashItemSelection();
        return;
    }
    if (CashItemAvailable(c_item) <= 0) {
        WindowManager* windows = WindowManager::Instance();
        if (ItemBuyWindow* buy = windows ? windows->Open<ItemBuyWindow>(WindowIds::item_buy_window) : nullptr)
            buy->SetItem(static_cast<int>(c_item));
        return;
    }
    SelectCashItem = c_item;
    if (m_Block)
        m_Block->SetActive(true);
    match->SetTouchState(TouchState::CashItemUse);
    RaiseSelected(true);
}

// Can be called with nothing aimed, as UI_Init and EndUI do. The former aim is noted first because
// SelectCashItem is reset before the button is lowered.
void UI_ThreeMatch::ClearCashItemSelection()
{
    const bool aimed = SelectCashItem != CashItem::None;
    SelectCashItem = CashItem::None;
    if (m_Block)
        m_Block->SetActive(false);
    // Touch goes back to switching only from the booster state, so a touch state set for another
    // reason is left alone.
    if (MatchManager* match = MatchManager::Instance(); match && match->m_TouchState == TouchState::CashItemUse)
        match->SetTouchState(TouchState::Switching);
    if (aimed)
        RaiseSelected(false);
}

void UI_ThreeMatch::RaiseSelected(bool raise)
{
    if (!SelectCashItemObject)
        return;
    // Pictures and labels of the button are drawn over the blocker's depth while it is aimed.
    for (engine::UIWidget* w : SelectCashItemObject->GetComponentsInChildren<engine::UIWidget>(true)) {
        // The limit of 1000 tells raised widgets from normal ones, which makes a repeated call
        // harmless: depth 5 becomes 1006, a second raise skips it, and lowering gives 5 again.
        // This holds for normal depths from 0 to 1000.
        if (raise && w->Depth() <= 1000)
            w->SetDepth(w->Depth() + 1001);
        else if (!raise && w->Depth() > 1000)
            w->SetDepth(w->Depth() - 1001);
    }
}

// Takes over which slots are covered from the game data. It has to run before CashItemUpdate,
// which shows neither count nor plus on a covered slot.
void UI_ThreeMatch::CashItemInit()
{
    GameManager* game = GameManager::Instance();
    for (std::size_t i = 0; i < m_cashItemCovers.size(); ++i)
        if (m_cashItemCovers[i] && game && i < game->m_GameData.CashItemCover.size())
            m_cashItemCovers[i]->SetActive(game->m_GameData.CashItemCover[i]);
}

// Redraws one booster slot. Label and plus are both hidden first, then at most one is shown: the
// plus at a count of 0 or less, the label otherwise. An index outside the slots is ignored.
void UI_ThreeMatch::CashItemUpdate(int index)
{
    if (index < 0 || index >= static_cast<int>(m_cashItemLabels.size()))
        return;
    const auto i = static_cast<std::size_t>(index);
    engine::UILabel* label = m_cashItemLabels[i];
    engine::Object* plus = m_cashItemPlus[i];
    WindowManager::SetActive(label ? &label->GetObject() : nullptr, false);
    WindowManager::SetActive(plus, false);
    if (m_cashItemCovers[i] && m_cashItemCovers[i]->ActiveSelf())
        return;
    const int count = CashItemAvailable(static_cast<CashItem>(index));
    engine::Object* shown = count <= 0 ? plus : label ? &label->GetObject() : nullptr;
    if (!shown)
        return;
    // The label needs no test here: with a positive count, shown is non-null only if the label
    // exists.
    if (count > 0)
        label->SetText(std::to_string(count));
    shown->SetActive(true);
    engine::Transform& t = shown->GetTransform();
    // A pulse still running is stopped and the scale put back to 1, so quick changes do not leave
    // the widget enlarged. The new pulse goes to 1.3 and back in half a second.
    engine::Tweens::Kill(t);
    t.SetLocalScale({1, 1, 1});
    engine::Sequence& pulse = engine::Tweens::NewSequence();
    pulse.Append(engine::Tweens::Scale(t, 1.3f, 0.3f).SetEase(engine::Ease::OutBack));
    pulse.Append(engine::Tweens::Scale(t, 1.0f, 0.2f).SetEase(engine::Ease::InBack));
    pulse.SetTarget(shown);
}

// Uncovers a slot for the tutorial. The cover goes first, since CashItemUpdate returns early while
// it is active.
void UI_ThreeMatch::TutorialCashItemInit(int index)
{
    if (index < 0 || index >= static_cast<int>(m_cashItemCovers.size()))
        return;
    WindowManager::SetActive(m_cashItemCovers[static_cast<std::size_t>(index)], false);
    CashItemUpdate(index);
}

// Asked twice for each use: when the cell is pressed and again when the animation strikes, as the
// cell may have changed in between.
bool UI_ThreeMatch::CanTakeCashItem(const Board* board, CashItem c_item)
{
    if (!board || c_item == CashItem::None || !board->GetObject().ActiveInHierarchy())
        return false;
    // Lightning needs a colour to strike; the others hit the piece or the panels beneath.
    if (c_item == CashItem::Lightning)
        return board->m_item && board->m_item->m_Color != ColorType::None;
    return true;
}

// Starts the aimed booster on a cell. It needs a match in play and at the waiting step, a cell
// that can take the booster and at least one not yet reserved; otherwise the aim stays as it is.
void UI_ThreeMatch::CashItemUse(Board* board)
{
    MatchManager* match = MatchManager::Instance();
    const CashItem c = SelectCashItem;
    if (!match || match->m_MatchState != MatchState::Playing || match->m_StepType != StepType::Wait)
        return;
    if (!CanTakeCashItem(board, c) || CashItemAvailable(c) <= 0)
        return;
    // Reserved before the animation starts, so the slot shows the lower count at once and the same
    // booster cannot be used twice. With 1 owned, 0 are available until the blow; the wallet
    // itself is untouched until then.
    ++m_cashPending[static_cast<std::size_t>(c)];
    StartTask(C0_CashItemUse(board, c));
    CashItemUseApply();
}

void UI_ThreeMatch::CashItemUseApply()
{
    // The number is read before ClearCashItemSelection resets it to None.
    const int index = static_cast<int>(SelectCashItem);
    CashItemUpdate(index);
    ClearCashItemSelection();
}

// The moment the animation strikes: releases the reservation, pays from the wallet and starts the
// ability. Returns true once the booster is paid for, which C0_CashItemUse needs for its count of
// uses.
bool UI_ThreeMatch::CashItemImpact(Board* board, CashItem c_item)
{
    const auto index = static_cast<std::size_t>(c_item);
    // The reservation ends whether or not the blow succeeds. With 3 owned and 1 reserved, 2 were
    // available; paying leaves 2 owned and 0 reserved, still 2, while a refusal makes it 3 again.
    m_cashPending[index] = std::max(0, m_cashPending[index] - 1);
    // The cell changed while the animation played (a swap, a fall): nothing is spent.
    MatchManager* match = MatchManager::Instance();
    // SubItem stands last on purpose: the tests before it short-circuit, so nothing is taken from
    // the wallet unless the match and the cell are still fit.
    if (!match || !CanTakeCashItem(board, c_item) || !PlayerAssetManager::Instance().SubItem(static_cast<int>(c_item), 1)) {
        Util::Debug::Log("booster " + std::to_string(index) + " found no cell to take it; nothing spent");
        CashItemUpdate(static_cast<int>(c_item));
        return false;
    }
    AbilityManager* abilities = AbilityManager::Instance();
    if (!abilities)
        return true;
    // Indexed by the booster's number, so the order must stay hammer, bomb, lightning.
    static constexpr std::array<engine::Task (AbilityManager::*)(Board*, AbilityManager::Action), 3> kAbility{
        &AbilityManager::Hammer, &AbilityManager::CrossBomb, &AbilityManager::ColorThunder};
    // The task is started on the AbilityManager, not on this display, so the ability is not one of
    // the display's own tasks.
    abilities->StartTask((abilities->*kAbility[index])(board, [] {}));
    return true;
}

engine::Task UI_ThreeMatch::C0_CashItemUse(Board* board, CashItem c_item)
{
    // A use started in an earlier attempt lands nowhere and is counted nowhere.
    const int attempt = m_cashAttempt;
    bool landed = false;
    // landed is captured by reference. That works because this coroutine awaits the scene, and its
    // frame outlives each call of the function.
    auto ability = [this, board, c_item, attempt, &landed] {
        landed = attempt == m_cashAttempt && CashItemImpact(board, c_item);
    };
    switch (c_item) {
    case CashItem::Hammer:
        co_await Co_Hammer_Scene(board, ability);
        break;
    case CashItem::Bomb:
        co_await Co_Bomb_Scene(board, ability);
        break;
    case CashItem::Lightning:
        co_await Co_Thunder_Scene(board, ability);
        break;
    default:
        co_return;
    }
    // The attempt is compared again because the scene plays on after the blow. UI_Init may have
    // reset the counts meanwhile, and an old use must not enter the new attempt's total.
    if (landed && attempt == m_cashAttempt)
        ++m_cashUseCnt[static_cast<std::size_t>(c_item)];
}

// Takes a booster animation and sets it over the cell, or returns null if there is none. Scale,
// position and turn are all set anew, as a pooled object may keep those of its last use.
engine::Object* UI_ThreeMatch::TakeCashScene(const std::string& prefab, Board* board, bool turnable, float raise)
{
    engine::Object* scene = Take<engine::Object>(prefab);
    if (!scene)
        return nullptr;
    engine::Transform& t = scene->GetTransform();
    t.SetLocalScale({1, 1, 1});
    t.SetPosition(BoardToInterface(board->GetBoardPos()));
    const engine::Vec3 p = t.LocalPosition();
    // The world position is set first; raise is then added in the parent's local units and depth
    // is flattened to 0.
    t.SetLocalPosition({p.x, p.y + raise, 0});
    // Near the right edge the swing comes from the other side, so it stays on the screen.
    t.SetLocalEuler({0, turnable && board->X >= 7 ? 180.0f : 0.0f, 0});
    return scene;
}

// The blow lands after 0.55 seconds, timed by the clock and not by the animation, so a missing
// scene still lets the ability run. The object goes back once its animation ends.
engine::Task UI_ThreeMatch::Co_Hammer_Scene(Board* board, std::function<void()> ability)
{
    engine::Object* scene = TakeCashScene(PF_Cash_Hammer, board, true, 0);
    const PoolHandle handle = scene ? ObjectPool::Instance()->HandleOf(*scene) : PoolHandle{};
    co_await engine::WaitSeconds{0.55f};
    ability();
    // The swing bounces back after the blow before it goes.
    while (engine::Object* o = handle.Get()) {
        // Looked up again in each frame through the handle. The wait ends if the object is gone or
        // switched off, has no animator, or has played its animation through once.
        auto* animator = o->GetComponent<engine::Animator>();
        if (!o->ActiveSelf() || !animator || animator->NormalizedTime() >= 1)
            break;
        co_await engine::WaitFrame{};
    }
    if (ObjectPool* pool = ObjectPool::Instance(); pool && scene)
        pool->Restore(handle);
}

engine::Task UI_ThreeMatch::Co_Bomb_Scene(Board* board, std::function<void()> ability)
{
    return Co_ShortScene(PF_Cash_Bomb, board, true, 0, std::move(ability));
}

engine::Task UI_ThreeMatch::Co_Thunder_Scene(Board* board, std::function<void()> ability)
{
    return Co_ShortScene(PF_Cash_Thunder, board, false, 15, std::move(ability));
}

// Shared by bomb and lightning: the blow after 0.3 seconds, then the object goes back at once.
// prefab and ability are taken by value because the coroutine uses its parameters after the
// caller's statement may have ended.
engine::Task UI_ThreeMatch::Co_ShortScene(
    std::string prefab, Board* board, bool turnable, float raise, std::function<void()> ability)
{
    engine::Object* scene = TakeCashScene(prefab, board, turnable, raise);
    const PoolHandle handle = scene ? ObjectPool::Instance()->HandleOf(*scene) : PoolHandle{};
    co_await engine::WaitSeconds{0.3f};
    ability();
    if (ObjectPool* pool = ObjectPool::Instance(); pool && scene)
        pool->Restore(handle);
}

// Picture of the offered piece. Numbers 0 and 1 share one picture, and a number outside 0 to 4
// gives an empty name.
std::string UI_ThreeMatch::AdRewardSpriteName(int item)
{
    static constexpr std::array<const char*, 5> kIcons{"Mission_L", "Mission_L", "Mission_C", "Mission_B", "item_rainbow"};
    return item >= 0 && item < static_cast<int>(kIcons.size()) ? kIcons[static_cast<std::size_t>(item)] : "";
}

void UI_ThreeMatch::SetAdBtn()
{
    AdManager* ads = AdManager::Instance();
    if (m_adBtn)
        m_adBtn->GetObject().SetActive(ads && ads->IsAdRewardedReady());
}

// Offers a piece for watching an advertisement, only while the match waits for a move and
// GetNormalItemBoard finds a cell. If no advertisement is ready, a notice is shown and a new one
// requested for a later press.
void UI_ThreeMatch::AdClick()
{
    MatchManager* match = MatchManager::Instance();
    if (!match || match->m_MatchState != MatchState::Playing || match->m_StepType != StepType::Wait
        || !match->GetNormalItemBoard())
        return;
    WindowManager* windows = WindowManager::Instance();
    AdManager* ads = AdManager::Instance();
    if (!ads || !ads->IsAdRewardedReady()) {
        if (NoticeWindow* notice = windows ? windows->Open<NoticeWindow>(WindowIds::notice_window) : nullptr)
            notice->notice_setting(BaseWindow::LocalText(199), nullptr);
        if (ads)
            ads->LoadRewardedVideo();
        return;
    }
    if (TwoButtonWindow* offer = windows ? windows->Open<TwoButtonWindow>(WindowIds::two_button_window) : nullptr) {
        offer->SetUI(288, 289, 1, kPieceAtlas + AdRewardSpriteName(m_adRewardItem), [this] { ShowAd(); }, nullptr);
    }
}

void UI_ThreeMatch::ShowAd() { StartTask(Co_ShowAd()); }

// Waits one frame so that the video is not started from inside the offer window's button callback.
engine::Task UI_ThreeMatch::Co_ShowAd()
{
    co_await engine::WaitFrame{};
    if (AdManager* ads = AdManager::Instance())
        ads->ShowRewardedVideo("InGame", [this] { AdReward(); });
}

void UI_ThreeMatch::AdReward()
{
    if (m_adBtn)
        m_adBtn->GetObject().SetActive(false);
    WindowManager* windows = WindowManager::Instance();
    OneButtonWindow* got = windows ? windows->Open<OneButtonWindow>(WindowIds::one_button_window) : nullptr;
    if (!got)
        return;
    got->SetUI(18, 252, 1, kPieceAtlas + AdRewardSpriteName(m_adRewardItem), [this] {
        if (MatchManager* match = MatchManager::Instance())
            match->AdReward_Item(m_adRewardItem);
        // Drawn only after the present piece was handed over, so the offer, the picture in this
        // window and the reward all use the same number.
        m_adRewardItem = engine::Random::Range(0, 5);
    });
}

// Carries a point from the board's camera to the interface's: world to screen with one, screen to
// world with the other. Depth is set to 0. If the game or a camera is missing, the result is the
// origin.
engine::Vec3 UI_ThreeMatch::BoardToInterface(const engine::Vec3& world) const
{
    GameManager* game = GameManager::Instance();
    if (!game || !game->m_matchCamera || !game->m_uICamera)
        return {};
    engine::Vec3 p = game->m_uICamera->ScreenToWorld(game->m_matchCamera->WorldToScreen(world));
    p.z = 0;
    return p;
}

// Shows the points of a match over the board. Colour numbers 1 to 6 use their own entry of
// m_ScoreTextSetting, others use entry 0; if the list is too short, the label keeps the colours it
// has.
void UI_ThreeMatch::ScoreText(int score, const engine::Vec3& position, ColorType color)
{
    ObjectPool* pool = ObjectPool::Instance();
    engine::UILabel* label = Take<engine::UILabel>(PF_ScoreText);
    if (!label)
        return;
    label->SetText(std::to_string(score));
    int type = static_cast<int>(color);
    if (type < 1 || type > 6)
        type = 0;
    if (type < static_cast<int>(m_ScoreTextSetting.size())) {
        label->SetColor(m_ScoreTextSetting[static_cast<std::size_t>(type)].color);
        label->SetEffectColor(m_ScoreTextSetting[static_cast<std::size_t>(type)].effectColor);
    }
    // The previous use faded the label to 0, so a reused one would stay invisible without this.
    label->SetAlpha(1);
    engine::Transform& t = label->GetTransform();
    t.SetPosition(BoardToInterface(position));
    t.SetLocalScale({0, 0, 1});
    // Read after the position is set: the rise below moves to an absolute height, 0.1 above this
    // one.
    const float y = t.Position().y;
    const PoolHandle handle = pool->HandleOf(label->GetObject());
    engine::Sequence& s = engine::Tweens::NewSequence();
    s.Append(engine::Tweens::Scale(t, 1.2f, 0.5f).SetEase(engine::Ease::OutBounce));
    s.Append(engine::Tweens::Scale(t, 1.0f, 0.3f).SetEase(engine::Ease::InBounce));
    // The steps last 0.5 + 0.3 + 2.0 = 2.8 seconds. The rise runs from 0.5 to 0.9 and the fade
    // from 0.7 to 1.0, so the label is already invisible when it goes back to the pool.
    s.AppendInterval(2.0f);
    s.Insert(0.5f, engine::Tweens::MoveY(t, y + 0.1f, 0.4f).SetEase(engine::Ease::OutBounce));
    s.Insert(0.7f, engine::Tweens::Alpha(*label, 0, 0.3f));
    s.SetTarget(&label->GetObject());
    s.OnComplete([handle] {
        if (ObjectPool* p = ObjectPool::Instance())
            p->Restore(handle);
    });
}

int UI_ThreeMatch::StarScore3() const
{
    MatchManager* match = MatchManager::Instance();
    return match && match->m_CSD ? match->m_CSD->scoreStar3 : 0;
}

void UI_ThreeMatch::HideStars()
{
    for (engine::Object* star : {m_star1, m_star2, m_star3})
        if (star)
            star->SetActive(false);
}

// Empties the score display and places the star marks for the stage. Without stage data, or with a
// third star at 0, it stops before the divisions below.
void UI_ThreeMatch::ScoreUIInit()
{
    HideStars();
    if (m_scoreGauge)
        m_scoreGauge->SetFillAmount(0);
    if (m_scoreLabel)
        m_scoreLabel->SetText("0");
    MatchManager* match = MatchManager::Instance();
    if (!match || !match->m_CSD || match->m_CSD->scoreStar3 == 0)
        return;
    const Stage& stage = *match->m_CSD;
    // Shares of the third star's score, which stands for a full gauge. With stars at 1000, 2000
    // and 4000 points, the marks lie at 0.25 and 0.5, and ShowScore lights the stars at the same
    // shares.
    Start1_Score_Percent = static_cast<float>(stage.scoreStar1) / static_cast<float>(stage.scoreStar3);
    Start2_Score_Percent = static_cast<float>(stage.scoreStar2) / static_cast<float>(stage.scoreStar3);
    ScoreFillAmountToPosition(Start1_Score_Percent, m_score1, false);
    ScoreFillAmountToPosition(Start2_Score_Percent, m_score2, false);
    ScoreFillAmountToPosition(1, m_score3, false);
}

void UI_ThreeMatch::ScoreFillAmountToPosition(float fillAmount, engine::Object* target, bool)
{
    if (!target || !m_scoreGauge)
        return;
    const float w = m_scoreGauge->Width();
    const engine::Vec3 p = target->GetTransform().LocalPosition();
    // Measures from the gauge's centre: at a width of 400, a share of 0.25 gives 100 - 200 = -100,
    // and a full gauge gives 200. The marks must therefore share the gauge's centre as their
    // origin.
    target->GetTransform().SetLocalPosition({w * fillAmount - w / 2, p.y, 0});
}

void UI_ThreeMatch::ScoreUpdate(int score)
{
    m_updateScore = static_cast<float>(score);
    // A score of 0 or less resets the count-up and the stars. Label and gauge are not touched
    // here; ScoreUIInit empties those.
    if (score <= 0) {
        m_bScoreUpdate = false;
        m_currentScore = 0;
        m_updateScore = 0;
        HideStars();
        engine::Tweens::Kill(m_tweenScore);
        m_tweenScore = {};
        return;
    }
    // A running count-up is retargeted: it goes on from the value shown, with its full time.
    engine::Tweens::Kill(m_tweenScore);
    m_bScoreUpdate = true;
    engine::Tween& tween = engine::Tweens::Value(m_currentScore, m_updateScore, 0.3f, [this](float v) { ShowScore(v); });
    tween.SetTarget(&GetObject());
    tween.OnComplete([this] { m_bScoreUpdate = false; });
    m_tweenScore = tween.Handle();
}

void UI_ThreeMatch::ShowScore(float value)
{
    if (m_scoreLabel)
        m_scoreLabel->SetText(PlayerAssetManager::FormatCount(static_cast<int>(value + 0.5f)));
    m_currentScore = value;
    const int third = StarScore3();
    if (third <= 0)
        return;
    float r = value / static_cast<float>(third);
    if (r >= Start1_Score_Percent)
        SetStar(m_star1);
    if (r >= Start2_Score_Percent)
        SetStar(m_star2);
    // Points beyond the third star leave the gauge full instead of overfilling it.
    if (r >= 1) {
        SetStar(m_star3);
        r = 1;
    }
    if (m_scoreGauge)
        m_scoreGauge->SetFillAmount(r);
}

// A star already lit is left alone. ShowScore calls this at every step past the mark, and without
// the test the shrink from double size would start over each time.
void UI_ThreeMatch::SetStar(engine::Object* star)
{
    if (!star || star->ActiveSelf())
        return;
    star->SetActive(true);
    engine::Transform& t = star->GetTransform();
    t.SetLocalScale({2, 2, 1});
    engine::Tweens::Scale(t, 1.0f, 0.3f).SetEase(engine::Ease::InQuad);
}

// Pulses the move counter and then shows the new number. The pulse is stronger for the last five
// moves: 5 grows to 1.5, 6 to 1.2. A running pulse is stopped and the scale reset, so the label
// does not stay enlarged.
void UI_ThreeMatch::MoveLimitSetting(int moves)
{
    if (!m_moveLabel)
        return;
    engine::Transform& t = m_moveLabel->GetTransform();
    engine::Tweens::Kill(m_movePulse);
    t.SetLocalScale({1, 1, 1});
    engine::Sequence& s = engine::Tweens::NewSequence();
    s.Append(engine::Tweens::Scale(t, moves < 6 ? 1.5f : 1.2f, 0.1f));
    s.Append(engine::Tweens::Scale(t, 1.0f, 0.05f));
    s.SetTarget(&m_moveLabel->GetObject());
    // The number changes only when the pulse ends, 0.15 seconds after the call, and colour and
    // tempo change with it.
    s.OnComplete([this, moves] {
        m_moveLabel->SetText(std::to_string(moves));
        MovesAnimationSetting(moves < 6);
    });
    m_movePulse = s.Handle();
}

// Sets the tempo of the counter's loops, the scale taking half as long as the turn. With a loop
// time of 2, the normal durations are 1 and 2 seconds, the fast ones 0.1 and 0.2. During bonus
// time the normal look is kept however few moves remain.
void UI_ThreeMatch::MovesAnimationSetting(bool useFast)
{
    MatchManager* match = MatchManager::Instance();
    const bool fast = useFast && !(match && match->m_MatchState == MatchState::BonusTime);
    if (m_movesScale)
        m_movesScale->SetDuration(m_movesAnimationLoopTime * (fast ? 0.05f : 0.5f));
    if (m_movesRotate)
        m_movesRotate->SetDuration(m_movesAnimationLoopTime * (fast ? 0.1f : 1.0f));
    if (!m_moveLabel)
        return;
    if (fast) {
        m_moveLabel->SetColor({1, 0, 0, 1});
    } else {
        m_moveLabel->SetColor(m_movesColor);
        m_moveLabel->SetEffectColor(m_movesEffectColor);
    }
}

void UI_ThreeMatch::MoveWarning()
{
    if (engine::Object* warning = Take<engine::Object>(PF_MoveWarning)) {
        warning->GetTransform().SetLocalPosition({0, 0, 0});
        warning->GetTransform().SetLocalScale({1, 1, 1});
    }
    Invoke([this] { MoveWarning_Sound(); }, 0.5f);
}

void UI_ThreeMatch::MoveWarning_Sound()
{
    SoundManager::Instance().PlayEffect("5move_reminder");
}

// Shows "+add" growing and shrinking over 0.8 seconds, then calls done. If the object is missing,
// done runs at once, so a caller that waits for it is not held up.
void UI_ThreeMatch::MoveCountAni(int add, std::function<void()> done)
{
    if (!m_moveCountAni) {
        if (done)
            done();
        return;
    }
    m_moveCountAni->SetActive(true);
    if (m_moveCountLable)
        m_moveCountLable->SetText("+" + std::to_string(add));
    engine::Transform& t = m_moveCountAni->GetTransform();
    t.SetLocalScale({0, 0, 1});
    engine::Sequence& s = engine::Tweens::NewSequence();
    s.Append(engine::Tweens::Scale(t, 3.0f, 0.3f).SetEase(engine::Ease::OutCubic));
    s.AppendInterval(0.2f);
    s.Append(engine::Tweens::Scale(t, 0.0f, 0.3f).SetEase(engine::Ease::InCubic));
    s.SetTarget(m_moveCountAni);
    s.OnComplete([this, done = std::move(done)] {
        m_moveCountAni->SetActive(false);
        if (done)
            done();
    });
}

// Fills the goal slots for a stage. All slots are hidden first, so those of a longer list do not
// linger; goals beyond the number of slots are not shown. The grid is arranged last, once the
// slots in use are known.
void UI_ThreeMatch::MissionInit(const std::vector<MissionInfo>& missions)
{
    MatchManager* match = MatchManager::Instance();
    const int stage = match ? match->m_StageIndex : 0;
    Util::Debug::Log("screen view: ThreeMatch Screen " + std::to_string(stage));
    if (m_stage)
        m_stage->SetText(std::to_string(stage));
    for (GoalItem* slot : m_listGoalItem)
        if (slot)
            slot->GetObject().SetActive(false);
    const int total = static_cast<int>(missions.size());
    for (int i = 0; i < total && i < static_cast<int>(m_listGoalItem.size()); ++i) {
        GoalItem* slot = m_listGoalItem[static_cast<std::size_t>(i)];
        if (!slot)
            continue;
        slot->GetObject().SetActive(true);
        slot->SetInfo(missions[static_cast<std::size_t>(i)], i, total);
    }
    if (m_GoalGrid)
        m_GoalGrid->Reposition();
}

void UI_ThreeMatch::MissionUpdate(int index, const MissionInfo& shown)
{
    if (index < 0 || index >= static_cast<int>(m_listGoalItem.size()) || !m_listGoalItem[static_cast<std::size_t>(index)])
        return;
    GoalItem& slot = *m_listGoalItem[static_cast<std::size_t>(index)];
    slot.SetLabel(shown.count, false, true);
    engine::Transform& t = slot.GetTransform();
    // Goals can be hit in quick succession, so each pulse starts from scale 1 and not from
    // wherever the last one stood.
    engine::Tweens::Kill(t);
    t.SetLocalScale({1, 1, 1});
    engine::Sequence& s = engine::Tweens::NewSequence();
    s.Append(engine::Tweens::Scale(t, 1.2f, 0.1f));
    s.Append(engine::Tweens::Scale(t, 1.0f, 0.05f));
    s.SetTarget(&slot.GetObject());
}

void UI_ThreeMatch::ComboText(int combo)
{
    if (combo <= 3)
        return;
    // Combo 4 takes entry 0 and combo 9 entry 5. A combo of 12 is cut to 9 and keeps entry 5,
    // which stays inside the array.
    const ComboCaption& c = kComboCaptions[static_cast<std::size_t>(std::min(combo, 9) - 4)];
    if (Text_Ani* caption = Take<Text_Ani>(PF_ComboText)) {
        caption->GetTransform().SetLocalPosition({0, 0, 0});
        caption->SetTextAni(c.caption);
    }
    SoundManager::Instance().PlayEffect(c.sound);
}

void UI_ThreeMatch::ShufflingText()
{
    if (Text_Ani* caption = Take<Text_Ani>(PF_ComboText)) {
        caption->GetTransform().SetLocalPosition({0, 0, 0});
        // The number after the six combo captions, 0 to 5; the same prefab shows both.
        caption->SetTextAni(6);
    }
}

void UI_ThreeMatch::BonusTime()
{
    ObjectPool* pool = ObjectPool::Instance();
    engine::Object* banner = Take<engine::Object>(PF_BonusTime);
    if (!banner)
        return;
    banner->GetTransform().SetLocalPosition({0, 0, 0});
    banner->GetTransform().SetLocalScale({1, 1, 1});
    // The delayed call keeps a handle and not the pointer, because the pool may have given the
    // banner to another user before the 1.1 seconds are over.
    const PoolHandle handle = pool->HandleOf(*banner);
    engine::Tweens::DelayedCall(1.1f, [handle] {
        if (ObjectPool* p = ObjectPool::Instance())
            p->Restore(handle);
    });
}

engine::Task UI_ThreeMatch::StageClearEvent()
{
    if (m_StageClear)
        m_StageClear->SetActive(true);
    co_await engine::WaitSeconds{3.0f};
    if (m_StageClear)
        m_StageClear->SetActive(false);
}

GoalItem* UI_ThreeMatch::Slot(int index) const
{
    return index >= 0 && index < static_cast<int>(m_listGoalItem.size()) ? m_listGoalItem[static_cast<std::size_t>(index)]
                                                                          : nullptr;
}

// Moves an icon along a curve from p0 by p1 to p2, turning it once, then returns it to the pool
// and calls done. If the icon was taken away in flight, the task ends without calling done, so a
// caller must not count on hearing back after a clear.
engine::Task UI_ThreeMatch::Fly(
    PoolHandle icon, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, float speed, std::function<void()> done)
{
    float t = 0;
    while (true) {
        engine::Object* o = icon.Get();
        ObjectPool* pool = ObjectPool::Instance();
        // An icon cleared at a stage start or by leaving the display is no longer ours to move.
        if (!o || !pool || !(pool->HandleOf(*o) == icon) || !o->ActiveSelf())
            co_return;
        // speed is the share of the path covered per frame, and it grows as the icon flies. From
        // 0.025 at 60 frames a second, the end is reached on the 36th step, after about 0.6
        // seconds.
        speed += engine::Time::Delta() * 0.01f;
        t += speed;
        o->GetTransform().SetLocalEuler({0, 0, t * 360});
        o->GetTransform().SetPosition(Bezier::Bezier2(p0, p1, p2, t));
        if (t > 1)
            break;
        co_await engine::WaitFrame{};
    }
    // Taken off the list before it goes back, so that ClearMissionItemAnim does not return an icon
    // already given up.
    std::erase(m_loadedMissionItemTemps, icon);
    if (ObjectPool* pool = ObjectPool::Instance())
        pool->Restore(icon);
    if (done)
        done();
}

// Sends an icon of the collected piece from its cell to its goal slot. If icon, slot or target is
// missing, a borrowed icon is given back and done is still called, so the goal's count does not
// wait for a flight that cannot happen.
engine::Task UI_ThreeMatch::GetMissionItemAnim(
    engine::Object* target, int index, MissionKind kind, int sequence, bool scale, std::function<void()> done)
{
    ObjectPool* pool = ObjectPool::Instance();
    engine::UISprite* icon = Take<engine::UISprite>(PF_GetMissionItem);
    GoalItem* slot = Slot(index);
    if (!icon || !slot || !target) {
        if (icon)
            pool->Restore(icon->GetObject());
        if (done)
            done();
        co_return;
    }
    engine::Transform& t = icon->GetTransform();
    t.SetLocalScale({1, 1, 1});
    icon->SetSpriteName(GoalItem::GetMissionSpriteName(static_cast<int>(kind)));
    icon->MakePixelPerfect();
    const PoolHandle handle = pool->HandleOf(icon->GetObject());
    m_loadedMissionItemTemps.push_back(handle);
    // Both ends are fixed before the first wait, so the flight no longer depends on the collected
    // piece.
    const engine::Vec3 p0 = BoardToInterface(target->GetTransform().Position());
    const engine::Vec3 p2 = slot->GetTransform().Position();
    const engine::Vec3 p1{engine::Random::Range(-1.0f, 1.0f), (p0.y + p2.y) / 2, 0.1f};
    // Later icons of a group start slower, which spreads them out: number 0 starts at 0.025,
    // number 5 at 0.01. From number 9 on the result would be negative and is held at 0; such an
    // icon still gets going, because Fly adds to the speed.
    const float speed = std::max(0.0f, 0.025f - 0.003f * static_cast<float>(sequence));
    t.SetLocalEuler({0, 0, 0});
    t.SetPosition(p0);
    if (scale) {
        // Growing and shrinking take 0.2 seconds each, but only the first is waited for, so the
        // icon shrinks back while it already flies.
        engine::Tweens::Scale(t, 1.5f, 0.2f).SetLoops(2, engine::LoopType::Yoyo);
        co_await engine::WaitSeconds{0.2f};
    }
    co_await Fly(handle, p0, p1, p2, speed, std::move(done));
}

// The variant for pieces with numbered pictures: type 2 adds "_02" to the sprite name. The icon
// wobbles in place before it flies, and missing parts are handled as in GetMissionItemAnim.
engine::Task UI_ThreeMatch::GetMissionItemAnim_Stele(engine::Object* target, int index, MissionKind kind, int sequence,
    bool scale, int steletype, std::function<void()> done)
{
    ObjectPool* pool = ObjectPool::Instance();
    engine::UISprite* icon = Take<engine::UISprite>(PF_GetMissionItem);
    GoalItem* slot = Slot(index);
    GameManager* game = GameManager::Instance();
    if (!icon || !slot || !target || !game || !game->m_uICamera) {
        if (icon)
            pool->Restore(icon->GetObject());
        if (done)
            done();
        co_return;
    }
    engine::Transform& t = icon->GetTransform();
    icon->SetSpriteName(GoalItem::GetMissionSpriteName(static_cast<int>(kind)) + "_0" + std::to_string(steletype));
    icon->MakePixelPerfect();
    const PoolHandle handle = pool->HandleOf(icon->GetObject());
    const engine::Vec3 p0 = BoardToInterface(target->GetTransform().Position());
    t.SetPosition(p0);
    t.SetLocalEuler({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    if (scale)
        engine::Tweens::Scale(t, 1.3f, 0.2f);
    engine::Sequence& wobble = engine::Tweens::NewSequence();
    wobble.Append(engine::Tweens::Rotate(t, {0, 0, -10}, 0.1f).SetEase(engine::Ease::Linear));
    // Six swings of 0.1 seconds between the two tilts; with the first tilt and the return to
    // upright the wobble takes 0.8 seconds.
    wobble.Append(engine::Tweens::Rotate(t, {0, 0, 10}, 0.1f).SetEase(engine::Ease::Linear).SetLoops(6, engine::LoopType::Yoyo));
    wobble.Append(engine::Tweens::Rotate(t, {0, 0, 0}, 0.1f).SetEase(engine::Ease::Linear));
    wobble.SetTarget(&icon->GetObject());
    const engine::TweenHandle wobbling = wobble.Handle();
    co_await engine::WaitWhile{[wobbling] { return engine::Tweens::IsPlaying(wobbling); }};
    if (scale)
        engine::Tweens::Scale(t, 1.0f, 0.2f);
    SoundManager::Instance().PlayEffect("object_down");
    // Read after the wobble, so the flight aims at where the slot stands now.
    const engine::Vec3 p2 = slot->GetTransform().Position();
    const engine::Vec3 camera = game->m_uICamera->GetTransform().Position();
    const engine::Vec3 p1{camera.x + 0.9f, (p0.y + p2.y) / 2 + camera.y, 0};
    const float speed = std::max(0.0f, 0.02f - 0.003f * static_cast<float>(sequence));
    co_await Fly(handle, p0, p1, p2, speed, std::move(done));
}

// Takes back the listed icons at a stage start or when the display is switched off. Their Fly
// tasks notice it at their next step and end.
void UI_ThreeMatch::ClearMissionItemAnim()
{
    ObjectPool* pool = ObjectPool::Instance();
    if (!pool || m_loadedMissionItemTemps.empty())
        return;
    // While the pool itself is inactive, the icons are only hidden. The list is kept, so a later
    // call with an active pool can still return them.
    if (!pool->GetObject().ActiveInHierarchy()) {
        for (const PoolHandle& handle : m_loadedMissionItemTemps)
            if (engine::Object* o = handle.Get())
                o->SetActive(false);
        return;
    }
    for (const PoolHandle& handle : m_loadedMissionItemTemps)
        pool->Restore(handle);
    m_loadedMissionItemTemps.clear();
}

// Resets the display for an attempt. The order matters: the attempt number rises before the
// reservations are cleared, so a blow from the last attempt cannot lower the new ones, and covers
// are set before the slots are drawn.
void UI_ThreeMatch::UI_Init()
{
    GameManager* game = GameManager::Instance();
    // Boosters of the last attempt still in the air are gone with it, unpaid.
    ++m_cashAttempt;
    m_cashPending = {};
    CashItemInit();
    for (int i = 0; i < static_cast<int>(m_cashItemLabels.size()); ++i)
        CashItemUpdate(i);
    m_cashUseCnt = {};
    if (m_Block)
        m_Block->SetActive(false);
    if (m_jellyMonText)
        m_jellyMonText->SetActive(false);
    ClearMissionItemAnim();
    ClearCashItemSelection();
    SetAdBtn();
    MovesAnimationSetting(false);
    AdManager* ads = AdManager::Instance();
    if (ads)
        ads->Init();
    // Stopped before the early return as well, so no earlier retry goes on for a player without
    // advertisements or runs beside a new one.
    StopTask(m_banner);
    if (game && game->m_GameData.AdsFreeChk)
        return;
    if (ads && ads->Banner_Top_Show())
        UpdateBannerOffset();
    else if (ads)
        m_banner = StartTask(Co_Banner());
}

void UI_ThreeMatch::UpdateBannerOffset()
{
    auto* height = GetObject().GetComponentInChildren<AdsHightController>();
    if (height && height->IsEnabled())
        height->UpdateHight();
}

engine::Task UI_ThreeMatch::Co_Banner()
{
    // Retries until the banner shows; gives up after 101 checks without one ready.
    int failures = 0;
    while (true) {
        co_await engine::WaitSeconds{1.0f};
        AdManager* ads = AdManager::Instance();
        if (!ads)
            co_return;
        // Only a check that finds no banner ready is counted. If a ready one is not shown, the
        // next try comes a second later.
        if (!ads->IsBannerTopReady()) {
            if (++failures >= 101)
                co_return;
            continue;
        }
        if (ads->Banner_Top_Show()) {
            UpdateBannerOffset();
            co_return;
        }
    }
}

void UI_ThreeMatch::SetBackground(int stageIndex)
{
    if (!m_Background || m_BackSpriteName.empty())
        return;
    const int n = static_cast<int>(m_BackSpriteName.size());
    // Ten stages share a background and the list repeats. With three names, stages 1 to 10 use the
    // first, 11 to 20 the second, and 31 the first again. Adding n before the second remainder
    // keeps the index valid for negative stages: -9 gives -1, then 2.
    const int group = (((stageIndex - 1) / 10) % n + n) % n;
    m_Background->SetSpriteName(m_BackSpriteName[static_cast<std::size_t>(group)]);
}
