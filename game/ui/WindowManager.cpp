/*
 * Keeps two raw-pointer collections: a registry of loaded windows by id, and a stack of those that
 * derive from BackBaseWindow. Open takes a window from the registry or builds it from its
 * template, activates it, stacks it, initialises it and then places the dimmer; Close hides and
 * unstacks it but leaves it registered for reuse. Stack order decides the depths, the dimmer's
 * position and which window gets the back key. Neither collection owns its windows, so a window
 * that is destroyed has to leave through Forget.
 */
#include "game/ui/WindowManager.h"

#include "game/core/Debug.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/match/MatchManager.h"
#include "game/services/AdManager.h"
#include "game/ui/BackBaseWindow.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/TutorialManager.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/io/Template.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// Input is blocked by the game manager's switch (a modal action runs) or by the engine's touch lock.
bool TouchAllowed()
{
    // Without a game manager only the engine's touch lock can block input.
    const GameManager* game = GameManager::Instance();
    return (!game || game->IsTouch) && !engine::Input::Get().TouchLocked();
}

// The panel a window's depth is read from: the one on its root, else the one drawing it.
engine::UIPanel* PanelOf(const BaseWindow& window)
{
    if (engine::UIPanel* panel = window.GetObject().GetComponent<engine::UIPanel>())
        return panel;
    return engine::UIPanel::Find(window.GetObject());
}

} // namespace

WindowManager* WindowManager::Instance() { return s_Instance; }

void WindowManager::OnCreate()
{
    // The first manager created keeps the role; a later one does not replace it and ignores the
    // back key and application pauses.
    if (!s_Instance)
        s_Instance = this;
    // A template sets the layer of its root only; the dimmer and the window root below the
    // manager draw on the manager's layer.
    for (engine::Object* part : {m_windowRoot, m_background})
        if (part && GetObject().IsAncestorOf(*part))
            part->SetLayer(GetObject().Layer(), true);
    // With nothing stacked yet this hides the dimmer and resets its panel to depth 10.
    BackgroundSetting();
}

void WindowManager::OnRelease()
{
    // The check keeps the release of a second manager from clearing the pointer to the first.
    if (s_Instance == this)
        s_Instance = nullptr;
    m_windowList.clear();
    m_backWindowList.clear();
}

void WindowManager::Load(const engine::TemplateFields& fields)
{
    // An absent key leaves the member as it was. LoadWindow falls back to this object when the
    // root is null.
    if (fields.Has("windowRoot"))
        m_windowRoot = fields.ObjectAt("windowRoot");
    if (fields.Has("background"))
        m_background = fields.ObjectAt("background");
}

BaseWindow* WindowManager::LoadWindow(WindowIds id)
{
    // The id's name doubles as path and object name: option_window gives "ui/option_window". An id
    // without a name is looked up as "ui/none".
    const std::string name(engine::EnumName(id).value_or("none"));
    const std::string path = "ui/" + name;
    const engine::Template* prototype = engine::Template::Find(path);
    if (!prototype) {
        Util::Debug::LogError("window not opened, its template is missing: " + path);
        return nullptr;
    }
    engine::Object* parent = m_windowRoot ? m_windowRoot : &GetObject();
    engine::Object* object = prototype->Instantiate(parent);
    if (!object)
        return nullptr;
    BaseWindow* window = object->GetComponent<BaseWindow>();
    if (!window) {
        Util::Debug::LogError("window not opened, its template has no window at its root: " + path);
        // The instance already hangs under the window root, so it is removed before reporting
        // failure.
        object->Destroy();
        return nullptr;
    }
    object->SetName(name);
    // The whole subtree takes the parent's layer, because a template sets the layer of its root
    // only.
    object->SetLayer(parent->Layer(), true);
    object->GetTransform().SetLocalScale({1, 1, 1});
    // Registered only once the window component is found, so a failed load is tried again at the
    // next Open.
    m_windowList[id] = window;
    return window;
}

BaseWindow* WindowManager::Open(WindowIds id)
{
    BaseWindow* window = GetWindow(id);
    if (!window)
        window = LoadWindow(id);
    if (!window)
        return nullptr;
    SetActive(&window->GetObject(), true);
    // The sound is skipped while an advertisement covers the game. Close plays it without this
    // check.
    if (!IsShowAd())
        PlayPopup();
    // Other windows are shown without joining the stack, so they bring up no dimmer and get no
    // back key.
    if (auto* back = dynamic_cast<BackBaseWindow*>(window))
        Stack(*back);
    window->OnInit();
    // Runs after OnInit so that the dimmer follows the stack as OnInit left it.
    BackgroundSetting();
    return window;
}

// Puts a window on top, ten above the highest stacked depth. With A at 10 and B at 20, reopening A
// unstacks it, finds 20 as the maximum and moves A to 30, a shift of 20.
void WindowManager::Stack(BackBaseWindow& window)
{
    // Taken out first, so a reopened window is not listed twice and its own old depth does not
    // count towards the maximum.
    Unstack(&window);
    int depth = 10;
    if (!m_backWindowList.empty()) {
        depth = m_backWindowList.front()->Depth;
        for (const BackBaseWindow* other : m_backWindowList)
            depth = std::max(depth, other->Depth);
        depth += 10;
    }
    const int shift = depth - window.Depth;
    // Panels and widgets, inactive ones included, all move by the same amount, which keeps their
    // order inside the window.
    if (shift != 0) {
        engine::Object& object = window.GetObject();
        for (engine::UIPanel* panel : object.GetComponentsInChildren<engine::UIPanel>(true))
            panel->SetDepth(panel->Depth() + shift);
        for (engine::UIWidget* widget : object.GetComponentsInChildren<engine::UIWidget>(true))
            widget->SetDepth(widget->Depth() + shift);
    }
    // Depth has to match the shift just applied, since the next Stack computes its shift from it.
    window.Depth = depth;
    m_backWindowList.push_back(&window);
}

// Compares pointers only, so a window that was never stacked is simply not found.
void WindowManager::Unstack(BaseWindow* window)
{
    std::erase_if(m_backWindowList, [window](const BackBaseWindow* w) { return w == window; });
}

BaseWindow* WindowManager::GetWindow(WindowIds id) const
{
    auto it = m_windowList.find(id);
    return it == m_windowList.end() ? nullptr : it->second;
}

// Reads the window's own flag; an inactive parent does not make it count as closed.
bool WindowManager::IsActive(WindowIds id) const
{
    BaseWindow* window = GetWindow(id);
    return window && window->GetObject().ActiveSelf();
}

void WindowManager::Close(WindowIds id) { Close(GetWindow(id)); }

void WindowManager::Close(BaseWindow* window)
{
    if (!window)
        return;
    // The window stays in the registry, and the next Open shows the same instance again.
    SetActive(&window->GetObject(), false);
    PlayPopup();
    Unstack(window);
    BackgroundSetting();
}

void WindowManager::CloseAll()
{
    // The shown windows are collected first because hiding one can run code that opens another,
    // and an insertion into the map could invalidate the loop's iterator. Windows opened that way
    // are not in this list and stay open.
    std::vector<BaseWindow*> open;
    for (auto& [id, window] : m_windowList)
        if (window->GetObject().ActiveSelf())
            open.push_back(window);
    for (BaseWindow* window : open) {
        SetActive(&window->GetObject(), false);
        Unstack(window);
    }
    BackgroundSetting();
}

void WindowManager::BackgroundSetting()
{
    engine::UIPanel* panel = m_background ? m_background->GetComponent<engine::UIPanel>() : nullptr;
    if (m_backWindowList.empty()) {
        SetActive(m_background, false);
        if (panel) {
            panel->SetDepth(10);
            panel->SetUseSortingOrder(false);
            panel->SetSortingOrder(0);
        }
        return;
    }
    SetActive(m_background, true);
    engine::UIPanel* top = PanelOf(*m_backWindowList.back());
    if (panel && top) {
        // The dimmer shares the top panel's sorting settings, so depth alone separates the two. A
        // top panel at 20 puts it at 19, above a lower window at 10.
        panel->SetUseSortingOrder(top->UseSortingOrder());
        panel->SetSortingOrder(top->SortingOrder());
        panel->SetDepth(top->Depth() - 1);
    }
}

void WindowManager::SetActive(engine::Object* object, bool active)
{
    if (object && object->ActiveSelf() != active)
        object->SetActive(active);
}

void WindowManager::Forget(BaseWindow* window)
{
    Unstack(window);
    // Searched by pointer, as the caller gives no id. A later Open of that id loads a fresh
    // instance.
    std::erase_if(m_windowList, [window](const auto& entry) { return entry.second == window; });
}

void WindowManager::OnFrame()
{
    // One manager answers the back key, even when a scene holds a second one.
    if (s_Instance == this && engine::Input::Get().BackKeyDown())
        BackKey();
}

void WindowManager::BackKey()
{
    // Checked before the touch test, so a tutorial can be skipped with the back key even while
    // input is blocked.
    if (TutorialManager* tutorial = TutorialManager::Instance(); tutorial && tutorial->isTutorial) {
        tutorial->OnClick_Skip();
        return;
    }
    if (!TouchAllowed())
        return;
    if (!m_backWindowList.empty()) {
        while (!m_backWindowList.empty()) {
            BackBaseWindow* top = m_backWindowList.back();
            // Entries that are hidden or destroyed are dropped from the top until a live window is
            // found to take the key.
            if (top->GetObject().ActiveInHierarchy() && !top->GetObject().IsDestroyed()) {
                top->BackButtonClick();
                return;
            }
            m_backWindowList.pop_back();
        }
        // Every entry was stale: this press only hides the dimmer, and the next one reaches the
        // state switch below.
        BackgroundSetting();
        return;
    }
    GameManager* game = GameManager::Instance();
    if (!game)
        return;
    switch (game->GetGameState()) {
    case GAMESTATE::Main:
    case GAMESTATE::WorldMap: Open(WindowIds::game_quit_window); break;
    case GAMESTATE::ThreeMatch: {
        MatchManager* match = MatchManager::Instance();
        // A stage pauses only while the board waits with no switch under way, or once it is
        // cleared; at other moments the key does nothing.
        if (match && ((match->m_StepType == StepType::Wait && !match->isSwitching) ||
                         match->m_MatchState == MatchState::GameClear))
            Open(WindowIds::pause_window);
        break;
    }
    }
}

void WindowManager::OnAppPause(bool paused)
{
    if (s_Instance != this)
        return;
    if (paused) {
        isPause = true;
        return;
    }
    // A resume without a recorded pause is ignored, so ComeBack runs once per trip to the
    // background.
    if (!isPause)
        return;
    isPause = false;
    ComeBack();
}

void WindowManager::ComeBack()
{
    if (IsShowAd() || setNotAd || IsActive(WindowIds::shop_window))
        return;
    GameManager* game = GameManager::Instance();
    if (!game)
        return;
    if (game->GetGameState() != GAMESTATE::ThreeMatch) {
        // Outside a stage there is nothing to pause, so no callback follows the advertisement.
        if (IsInterstitial())
            ShowInterstitial(nullptr);
        return;
    }
    TutorialManager* tutorial = TutorialManager::Instance();
    MatchManager* match = MatchManager::Instance();
    if ((tutorial && tutorial->isTutorial) || !match)
        return;
    const MatchState state = match->m_MatchState;
    // In these states the return shows neither an advertisement nor the pause window.
    if (state == MatchState::BonusTime || state == MatchState::GameClear || state == MatchState::GameFail)
        return;
    // The pause window waits for the advertisement to end. The callback holds this manager, which
    // has to live until then.
    if (IsInterstitial())
        ShowInterstitial([this] { Open(WindowIds::pause_window); });
    else
        Open(WindowIds::pause_window);
}

void WindowManager::PlayPopup() const { SoundManager::Instance().PlayEffect("popup"); }

bool WindowManager::IsShowAd() const
{
    AdManager* ads = AdManager::Instance();
    return ads && ads->IsShowAd;
}

bool WindowManager::IsInterstitial() const
{
    AdManager* ads = AdManager::Instance();
    return ads && ads->IsInterstitial();
}

void WindowManager::ShowInterstitial(std::function<void()> done)
{
    // Without an ad manager done runs at once, so the caller's next step still happens. An empty
    // done is allowed.
    if (AdManager* ads = AdManager::Instance())
        ads->ShowInterstitial(std::move(done));
    else if (done)
        done();
}
