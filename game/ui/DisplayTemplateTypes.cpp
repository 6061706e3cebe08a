/*
 * Ties names to component classes for the template system, starting with the engine's own
 * interface components. It is a flat run of calls that keeps no state here.
 */
#include "game/ui/DisplayTemplateTypes.h"

#include "game/ui/AdsHightController.h"
#include "game/ui/GameContinueWindow.h"
#include "game/ui/GameOverWindow.h"
#include "game/ui/GameResultWindow.h"
#include "game/ui/GoalItem.h"
#include "game/ui/MissionWindow.h"
#include "game/ui/PauseWindow.h"
#include "game/ui/ResultStarAni.h"
#include "game/ui/Text_Ani.h"
#include "game/ui/UIBlock.h"
#include "game/ui/UI_ThreeMatch.h"

#include "engine/io/Template.h"
#include "engine/ui/UIComponents.h"

void RegisterDisplayTemplateTypes()
{
    engine::UIComponents::RegisterAll();
    // The string is separate from the C++ type: renaming the class does not change it, and it has
    // to go on matching the name written in the templates. A new component for these screens needs
    // its own call here as well as its include.
    engine::Template::Register<UI_ThreeMatch>("UI_ThreeMatch");
    engine::Template::Register<GoalItem>("GoalItem");
    engine::Template::Register<Text_Ani>("Text_Ani");
    engine::Template::Register<UIBlock>("UIBlock");
    engine::Template::Register<AdsHightController>("AdsHightController");
    engine::Template::Register<MissionWindow>("MissionWindow");
    engine::Template::Register<GameContinueWindow>("GameContinueWindow");
    engine::Template::Register<GameOverWindow>("GameOverWindow");
    engine::Template::Register<PauseWindow>("PauseWindow");
    engine::Template::Register<GameResultWindow>("GameResultWindow");
    engine::Template::Register<ResultStarAni>("ResultStarAni");
}
