/*
 * Drives a menu whose buttons arrive by name: Load binds the template's buttons to OnButton, which
 * picks the method to run. moveToOption flips isOpen and has Slide move the option objects;
 * CloseMenu puts them back when the menu is activated and after a window was opened through
 * OpenWindowWhileTouch. A sound switch has its state in SoundManager, the stored preference, the
 * marks and, when there is a GameManager, m_GameData, and its method brings them all up to date in
 * one call. StartBtn hands over to GameManager to begin a stage.
 */
#include "game/ui/MenuManager.h"

#include "game/core/AppEnums.h"
#include "game/core/GameManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/SoundManager.h"
#include "game/core/StoreKeys.h"
#include "game/ui/ButtonBindings.h"
#include "game/ui/StageItemManager.h"
#include "game/ui/TemplateLists.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/tween/Tweens.h"

void MenuManager::Load(const engine::TemplateFields& fields)
{
    gamecenter_btn = fields.Has("gamecenter_btn") ? fields.ObjectAt("gamecenter_btn") : nullptr;
    m_OptionObjs = TemplateLists::Objects(fields, "m_OptionObjs");
    m_OptionCoverObjs = TemplateLists::Objects(fields, "m_OptionCoverObjs");
    m_OptionCoverObjs2 = TemplateLists::Objects(fields, "m_OptionCoverObjs2");
    ButtonBindings::Bind(fields, [this](const std::string& method) { return OnButton(method); });
}

bool MenuManager::OnButton(const std::string& method)
{
    if (method == "moveToOption") moveToOption();
    else if (method == "moveToGameCenter") moveToGameCenter();
    else if (method == "moveToShop") moveToShop();
    else if (method == "OpenOptionPopup") OpenOptionPopup();
    else if (method == "EffectSoundSetting") EffectSoundSetting();
    else if (method == "BGSoundSetting") BGSoundSetting();
    else if (method == "StartBtn") StartBtn();
    else if (method == "OnExitClick") OnExitClick();
    else return false;
    return true;
}

// The off mark gets the opposite of the on mark, so a pair shows one at a time. A list that is too
// short, or holds null at the index, is skipped; the index itself must be 0 or more.
void MenuManager::SetMarks(int index, bool on)
{
    auto at = [index](const std::vector<engine::Object*>& list) {
        return index < static_cast<int>(list.size()) ? list[index] : nullptr;
    };
    if (engine::Object* off = at(m_OptionCoverObjs))
        off->SetActive(!on);
    if (engine::Object* onMark = at(m_OptionCoverObjs2))
        onMark->SetActive(on);
}

void MenuManager::optionchk()
{
    SoundManager& sound = SoundManager::Instance();
    SetMarks(0, sound.isBGM());
    SetMarks(1, sound.isEffect());
}

void MenuManager::Slide(bool open)
{
    for (std::size_t i = 0; i < m_OptionObjs.size(); ++i) {
        engine::Object* o = m_OptionObjs[i];
        if (!o)
            continue;
        engine::Transform& t = o->GetTransform();
        // A slide still running from an earlier tap would go on pulling the object towards its old
        // height.
        engine::Tweens::Kill(t);
        // Objects 0, 1 and 2 open to heights 120, 240 and 360 in 0, 0.1 and 0.2 s; closing brings
        // them all to 0 in the same times. A null entry still uses up its step.
        const float height = open ? kStepHeight * static_cast<float>(i + 1) : 0.0f;
        const float time = kStepTime * static_cast<float>(i);
        // The first object has no time to tween over, so it is placed at once, with x and z kept.
        if (time <= 0) {
            engine::Vec3 p = t.LocalPosition();
            t.SetLocalPosition({p.x, height, p.z});
        } else {
            engine::Tweens::LocalMoveY(t, height, time);
        }
    }
}

void MenuManager::moveToOption()
{
    optionchk();
    isOpen = !isOpen;
    Slide(isOpen);
}

void MenuManager::CloseMenu()
{
    // OnActivate comes through here as well, and a menu that is already closed needs no slide.
    if (!isOpen)
        return;
    isOpen = false;
    Slide(false);
}

// Without a GameManager, or while its IsTouch is off, nothing opens and the menu stays as it is.
// True means the tap was accepted and the menu closed.
bool MenuManager::OpenWindowWhileTouch(int id)
{
    GameManager* game = GameManager::Instance();
    if (!game || !game->IsTouch)
        return false;
    if (WindowManager* windows = WindowManager::Instance())
        windows->Open(static_cast<WindowIds>(id));
    CloseMenu();
    return true;
}

void MenuManager::moveToGameCenter() { OpenWindowWhileTouch(static_cast<int>(WindowIds::game_center_window)); }

void MenuManager::moveToShop() { OpenWindowWhileTouch(static_cast<int>(WindowIds::shop_window)); }

void MenuManager::OpenOptionPopup() { OpenWindowWhileTouch(static_cast<int>(WindowIds::option_window)); }

void MenuManager::EffectSoundSetting()
{
    SoundManager& sound = SoundManager::Instance();
    GameManager* game = GameManager::Instance();
    // With a GameManager its game data decides the old state; SoundManager is asked only without
    // one.
    const bool wasOn = game ? game->m_GameData.Effect_Snd : sound.isEffect();
    if (wasOn) {
        sound.isEffect(false);
        SecurityPlayerPrefs::SetInt(StoreKeys::isEffect, 0);
    } else {
        // Effects are enabled before the click is requested, so the click is the first sound of
        // the new state. Switching off plays none.
        sound.isEffect(true);
        sound.PlayEffect("button_click");
        SecurityPlayerPrefs::SetInt(StoreKeys::isEffect, 1);
    }
    SetMarks(1, !wasOn);
    if (game)
        game->m_GameData.Effect_Snd = !wasOn;
}

void MenuManager::BGSoundSetting()
{
    SoundManager& sound = SoundManager::Instance();
    GameManager* game = GameManager::Instance();
    const bool wasOn = game ? game->m_GameData.Bg_Snd : sound.isBGM();
    if (wasOn) {
        sound.isBGM(false);
        sound.PlayEffect("button_click");
        sound.StopBGM(false);
    } else {
        sound.isBGM(true);
        sound.PlayEffect("button_click");
        sound.PlayBGM("intro_bgm", true, true);
    }
    SecurityPlayerPrefs::SetInt(StoreKeys::isBGM, wasOn ? 0 : 1);
    SetMarks(0, !wasOn);
    if (game)
        game->m_GameData.Bg_Snd = !wasOn;
}

void MenuManager::StartBtn()
{
    GameManager* game = GameManager::Instance();
    StageItemManager* list = StageItemManager::Instance();
    if (!game)
        return;
    // The list's current stage is the newest one reached; without a list, the stored one.
    const int newest = list ? list->CurrentStage : game->m_GameData.CurrentStage;
    // With LastStage 20, a current stage of 19 starts stage 20, while 20 would ask for 21 and the
    // tap does nothing.
    if (list && newest + 1 > list->LastStage)
        return;
    game->SetGameState(GAMESTATE::ThreeMatch);
    game->GameStart(newest + 1);
}

void MenuManager::OnExitClick()
{
    if (WindowManager* windows = WindowManager::Instance())
        windows->Open(WindowIds::game_quit_window);
}
