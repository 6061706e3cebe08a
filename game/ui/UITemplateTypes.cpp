/*
 * Ties each interface component class to the string by which a template names it, one Register
 * call per class. The class is the template argument and the name is a separate literal, so the
 * compiler checks the first but not the second. The strings repeat the class names letter for
 * letter, unusual spellings and lower case included.
 */
#include "game/ui/TutorialInfo.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UITemplateTypes.h"

#include "game/ui/HightController.h"
#include "game/ui/FitController.h"
#include "game/ui/ObjectControl.h"
#include "game/ui/PlayAni.h"
#include "game/ui/ButtonAniManager.h"
#include "game/ui/Rocking.h"
#include "game/ui/AddUITextList.h"
#include "game/ui/Agreement.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ButterflyPath.h"
#include "game/ui/Butterfly.h"
#include "game/ui/Sky.h"
#include "game/ui/Rotate.h"
#include "game/ui/RewardBox.h"
#include "game/ui/Follow.h"
#include "game/ui/RandomAnimation.h"
#include "game/ui/ArchedText.h"
#include "game/ui/LableUrlClick.h"
#include "game/ui/FontManager.h"
#include "game/ui/dailyrewardgoldani.h"
#include "game/ui/TextLocalization.h"

#include "engine/io/Template.h"

// Has to run before a template that uses one of these names is loaded. A new component needs its
// header above and a line here. Renaming a class does not change its string, so templates that
// hold the old name keep working as long as the literal is left alone.
void RegisterUITemplateTypes()
{
    engine::Template::Register<TextLocalization>("TextLocalization");
    engine::Template::Register<TutorialManager>("TutorialManager");
    engine::Template::Register<TutorialInfo>("TutorialInfo");
    engine::Template::Register<FontManager>("FontManager");
    engine::Template::Register<HightController>("HightController");
    engine::Template::Register<FitController>("FitController");
    engine::Template::Register<ObjectControl>("ObjectControl");
    engine::Template::Register<PlayAni>("PlayAni");
    engine::Template::Register<ButtonAniManager>("ButtonAniManager");
    engine::Template::Register<Rocking>("Rocking");
    engine::Template::Register<AddUITextList>("AddUITextList");
    engine::Template::Register<Agreement>("Agreement");
    engine::Template::Register<MenuManager>("MenuManager");
    engine::Template::Register<ButterflyPath>("ButterflyPath");
    engine::Template::Register<Butterfly>("Butterfly");
    engine::Template::Register<Sky>("Sky");
    engine::Template::Register<Rotate>("Rotate");
    engine::Template::Register<RewardBox>("RewardBox");
    engine::Template::Register<Follow>("Follow");
    engine::Template::Register<RandomAnimation>("RandomAnimation");
    engine::Template::Register<ArchedText>("ArchedText");
    engine::Template::Register<LableUrlClick>("LableUrlClick");
    engine::Template::Register<dailyrewardgoldani>("dailyrewardgoldani");
}
