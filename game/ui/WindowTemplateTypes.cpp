/*
 * Makes the interface component types available to templates by name, then builds the window
 * manager from its own template. The order matters: AddWindows registers the types before it
 * spawns, because the template refers to its components by these names. The manager loads the
 * windows themselves later, one at a time, through the same registrations.
 */
#include "game/ui/WindowTemplateTypes.h"

#include "game/ui/AdRemoveWindow.h"
#include "game/ui/AdRewardWindow.h"
#include "game/ui/AgreementWindow.h"
#include "game/ui/Banner.h"
#include "game/ui/BigNoticeWindow.h"
#include "game/ui/Child.h"
#include "game/ui/DailyRewardWindow.h"
#include "game/ui/GameCenterWindow.h"
#include "game/ui/GameQuitWindow.h"
#include "game/ui/ItemBuyWindow.h"
#include "game/ui/GameinfoWindow.h"
#include "game/ui/LanguageWindow.h"
#include "game/ui/NormalWindow.h"
#include "game/ui/NoticeWindow.h"
#include "game/ui/OneButtonWindow.h"
#include "game/ui/OptionWindow.h"
#include "game/ui/Parent.h"
#include "game/ui/RateWindow.h"
#include "game/ui/ReservesCoinWindow.h"
#include "game/ui/Restore.h"
#include "game/ui/ScaleAni.h"
#include "game/ui/ShareWindow.h"
#include "game/ui/ShopItem.h"
#include "game/ui/ShopWindow.h"
#include "game/ui/SpecialGiftWindow.h"
#include "game/ui/TwoButtonWindow.h"
#include "game/ui/WindowManager.h"
#include "game/ui/WorldMapUI.h"
#include "game/ui/WindowOpener.h"

#include "game/core/Debug.h"

#include "engine/core/Object.h"
#include "engine/io/Template.h"
#include "engine/ui/UIComponents.h"

void RegisterWindowTemplateTypes()
{
    // The types below look up engine parts such as UIButton, UILabel and UITweener on their
    // objects, so those are registered in the same pass.
    engine::UIComponents::RegisterAll();
    // The string is the name a template uses for the component, so changing one means changing the
    // templates that hold it. A new window type needs its own line here before its template can be
    // loaded.
    engine::Template::Register<WindowManager>("WindowManager");
    engine::Template::Register<NoticeWindow>("NoticeWindow");
    engine::Template::Register<LanguageWindow>("LanguageWindow");
    engine::Template::Register<OptionWindow>("OptionWindow");
    engine::Template::Register<GameinfoWindow>("GameinfoWindow");
    // Not a window itself: it sits on a button's object and names the window to open.
    engine::Template::Register<WindowOpener>("WindowOpener");
    engine::Template::Register<OneButtonWindow>("OneButtonWindow");
    engine::Template::Register<TwoButtonWindow>("TwoButtonWindow");
    engine::Template::Register<NormalWindow>("NormalWindow");
    engine::Template::Register<AgreementWindow>("AgreementWindow");
    engine::Template::Register<GameQuitWindow>("GameQuitWindow");
    engine::Template::Register<GameCenterWindow>("GameCenterWindow");
    engine::Template::Register<RateWindow>("RateWindow");
    engine::Template::Register<ShareWindow>("ShareWindow");
    engine::Template::Register<BigNoticeWindow>("BigNoticeWindow");
    engine::Template::Register<Banner>("Banner");
    engine::Template::Register<Child>("Child");
    engine::Template::Register<Parent>("Parent");
    engine::Template::Register<ScaleAni>("ScaleAni");
    engine::Template::Register<AdRemoveWindow>("AdRemoveWindow");
    engine::Template::Register<AdRewardWindow>("AdRewardWindow");
    engine::Template::Register<DailyRewardWindow>("DailyRewardWindow");
    engine::Template::Register<ItemBuyWindow>("ItemBuyWindow");
    engine::Template::Register<ReservesCoinWindow>("ReservesCoinWindow");
    engine::Template::Register<Restore>("Restore");
    engine::Template::Register<ShopItem>("ShopItem");
    engine::Template::Register<ShopWindow>("ShopWindow");
    engine::Template::Register<SpecialGiftWindow>("SpecialGiftWindow");
    // The map's top bar is registered here too, though it is part of a screen and is not opened
    // through WindowManager.
    engine::Template::Register<WorldMapUI>("WorldMapUI");
}

WindowManager* AddWindows(engine::Object& uiRoot)
{
    RegisterWindowTemplateTypes();
    engine::Object* object = engine::Template::Spawn("ui/window_manager", &uiRoot);
    // The component is looked up on the spawned object itself, so the manager has to sit at the
    // template's root.
    WindowManager* manager = object ? object->GetComponent<WindowManager>() : nullptr;
    if (!manager) {
        Util::Debug::LogError("no window manager: ui/window_manager is missing or has none");
        return nullptr;
    }
    // Applied after spawning so that it replaces the template's layer on the whole subtree.
    // LoadWindow later copies the layer of its parent, so windows opened under this manager end up
    // on the interface root's layer as well.
    object->SetLayer(uiRoot.Layer(), true);
    return manager;
}
