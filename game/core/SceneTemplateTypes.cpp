/*
 * Gives the engine's template system the types that the scenes are built from, in one call. It
 * first runs the registration functions for the engine's render and UI types and for the game's
 * core, board, effect, UI, display, window and service groups, then registers the managers, screen
 * roots and stage list components one by one.
 */
#include "game/core/SceneTemplateTypes.h"

#include "game/ability/AbilityManager.h"
#include "game/ability/EffectTemplateTypes.h"
#include "game/board/BoardTemplateTypes.h"
#include "game/core/CoreTemplateTypes.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/match/MissionManager.h"
#include "game/match/StageScene.h"
#include "game/ui/Splash.h"
#include "game/ui/StageItem.h"
#include "game/ui/StageItemLien.h"
#include "game/ui/StageItemManager.h"
#include "game/ui/UI_Main.h"
#include "game/ui/UI_ThreeMatch.h"
#include "game/ui/UI_WorldMap.h"
#include "game/services/ServicesTemplateTypes.h"
#include "game/ui/DisplayTemplateTypes.h"
#include "game/ui/UITemplateTypes.h"
#include "game/ui/WindowTemplateTypes.h"

#include "engine/io/Template.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UIComponents.h"

void RegisterSceneTemplateTypes()
{
    engine::RenderTypes::Register();
    engine::UIComponents::RegisterAll();
    RegisterCoreTemplateTypes();
    RegisterBoardTemplateTypes();
    RegisterEffectTemplateTypes();
    RegisterUITemplateTypes();
    RegisterDisplayTemplateTypes();
    RegisterWindowTemplateTypes();
    RegisterServicesTemplateTypes();
    // From here each class is paired with a text name of the same spelling. The name is a plain
    // string, so renaming a class leaves it unchanged, and a new scene component needs its own
    // line unless a group function above registers it.
    engine::Template::Register<GameManager>("GameManager");
    engine::Template::Register<SoundManager>("SoundManager");
    engine::Template::Register<MissionManager>("MissionManager");
    engine::Template::Register<AbilityManager>("AbilityManager");
    engine::Template::Register<StageScene>("StageScene");
    engine::Template::Register<UI_Main>("UI_Main");
    engine::Template::Register<UI_WorldMap>("UI_WorldMap");
    engine::Template::Register<UI_ThreeMatch>("UI_ThreeMatch");
    engine::Template::Register<StageItemManager>("StageItemManager");
    engine::Template::Register<StageItemLien>("StageItemLien");
    engine::Template::Register<StageItem>("StageItem");
    engine::Template::Register<Splash>("Splash");
}
