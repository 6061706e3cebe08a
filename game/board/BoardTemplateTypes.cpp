/*
 * Fills the engine's template registry with the component classes of the playing field, so that a
 * template can ask for a component by its name in text. One function does it all: a run of
 * Template::Register calls, each pairing a class with a string, and then a check that the render
 * types are registered too. It keeps no state of its own; the effect lies in the registry behind
 * engine::Template. The long include list is needed because Board.h only forward-declares classes
 * such as Item and Panel, while registration works with the class itself.
 */
#include "game/board/BoardTemplateTypes.h"

#include "game/board/Background.h"
#include "game/board/Board.h"
#include "game/board/Border.h"
#include "game/board/GravityDisplayer.h"
#include "game/board/Item.h"
#include "game/board/ItemManager.h"
#include "game/board/Panel.h"
#include "game/board/PanelManager.h"
#include "game/board/items/BombItem.h"
#include "game/board/items/BonusBombItem.h"
#include "game/board/items/BonusCrossItem.h"
#include "game/board/items/ButterFlyItem.h"
#include "game/board/items/ChameleonItem.h"
#include "game/board/items/DonutItem.h"
#include "game/board/items/FoodItem.h"
#include "game/board/items/GhostItem.h"
#include "game/board/items/JellyBearItem.h"
#include "game/board/items/ItemEyeAni.h"
#include "game/board/items/JellyMon.h"
#include "game/board/items/KeyItem.h"
#include "game/board/items/LineCItem.h"
#include "game/board/items/LineXItem.h"
#include "game/board/items/LineYItem.h"
#include "game/board/items/MysteryItem.h"
#include "game/board/items/NormalItem.h"
#include "game/board/items/RainbowItem.h"
#include "game/board/items/SpiralItem.h"
#include "game/board/items/SpriteAnimation.h"
#include "game/board/items/TimeBombItem.h"
#include "game/board/panels/BottleCagePanel.h"
#include "game/board/panels/BreadPanel.h"
#include "game/board/panels/CakePanel.h"
#include "game/board/panels/ConveyerBeltPanel.h"
#include "game/board/panels/CrackerPanel.h"
#include "game/board/panels/CreatorEmptyPanel.h"
#include "game/board/panels/CreatorPanel.h"
#include "game/board/panels/DefaultPanel.h"
#include "game/board/panels/EmptyPanel.h"
#include "game/board/panels/FixedPanel.h"
#include "game/board/panels/FoodArvPanel.h"
#include "game/board/panels/IceCagePanel.h"
#include "game/board/panels/IceCreamCreatorPanel.h"
#include "game/board/panels/IceCreamPanel.h"
#include "game/board/panels/JamPanel.h"
#include "game/board/panels/JewelTreePanel.h"
#include "game/board/panels/LollyCagePanel.h"
#include "game/board/panels/MagicColorPanel.h"
#include "game/board/panels/RingPanel.h"
#include "game/board/panels/S_TreePanel.h"
#include "game/board/panels/SteleHidePanel.h"
#include "game/board/panels/StelePanel.h"
#include "game/board/panels/WaferPanel.h"
#include "game/board/panels/WarpInPanel.h"
#include "game/board/panels/WarpOutPanel.h"
#include "game/match/MatchManager.h"
#include "game/ui/UIMask.h"

#include "engine/io/Template.h"
#include "engine/render/RenderTypes.h"

// Has to run before a template that names one of these classes is used. A new piece or panel class
// needs both its include and its own line here. The render types are registered at the end only if
// SpriteRenderer is not known yet, so a program that has already set up rendering does not
// register them a second time. That one name stands for the whole set: if it is present, the rest
// are taken to be present as well.
void RegisterBoardTemplateTypes()
{
    using engine::Template;
    // The string is the key and the template argument is the class behind it; nothing but this
    // line ties them together. Renaming the class leaves the key as it is, while changing the
    // string cuts off templates that still use the old one.
    Template::Register<Background>("Background");
    Template::Register<Board>("Board");
    Template::Register<Border>("Border");
    Template::Register<GravityDisplayer>("GravityDisplayer");
    Template::Register<UIMask>("UIMask");
    Template::Register<Item>("Item");
    Template::Register<Panel>("Panel");
    Template::Register<ItemManager>("ItemManager");
    Template::Register<PanelManager>("PanelManager");
    Template::Register<MatchManager>("MatchManager");
    Template::Register<NormalItem>("NormalItem");
    Template::Register<ButterFlyItem>("ButterFlyItem");
    Template::Register<LineXItem>("LineXItem");
    Template::Register<LineYItem>("LineYItem");
    Template::Register<LineCItem>("LineCItem");
    Template::Register<BombItem>("BombItem");
    Template::Register<RainbowItem>("RainbowItem");
    Template::Register<BonusCrossItem>("BonusCrossItem");
    Template::Register<BonusBombItem>("BonusBombItem");
    Template::Register<GhostItem>("GhostItem");
    Template::Register<JellyMon>("JellyMon");
    Template::Register<DonutItem>("DonutItem");
    Template::Register<SpiralItem>("SpiralItem");
    Template::Register<JellyBearItem>("JellyBearItem");
    Template::Register<TimeBombItem>("TimeBombItem");
    Template::Register<MysteryItem>("MysteryItem");
    Template::Register<ChameleonItem>("ChameleonItem");
    Template::Register<KeyItem>("KeyItem");
    Template::Register<FoodItem>("FoodItem");
    Template::Register<ItemEyeAni>("ItemEyeAni");
    Template::Register<SpriteAnimation>("SpriteAnimation");
    // Each panel kind is registered as its own class, not as a plain Panel, because
    // Board::GetPanel<T> picks panels out of the stack with dynamic_cast. A panel built from
    // another class would not be found by that lookup.
    Template::Register<DefaultPanel>("DefaultPanel");
    Template::Register<EmptyPanel>("EmptyPanel");
    Template::Register<CreatorEmptyPanel>("CreatorEmptyPanel");
    Template::Register<CreatorPanel>("CreatorPanel");
    Template::Register<FoodArvPanel>("FoodArvPanel");
    Template::Register<LollyCagePanel>("LollyCagePanel");
    Template::Register<IceCagePanel>("IceCagePanel");
    Template::Register<BottleCagePanel>("BottleCagePanel");
    Template::Register<FixedPanel>("FixedPanel");
    Template::Register<BreadPanel>("BreadPanel");
    Template::Register<IceCreamCreatorPanel>("IceCreamCreatorPanel");
    Template::Register<IceCreamPanel>("IceCreamPanel");
    Template::Register<CrackerPanel>("CrackerPanel");
    Template::Register<S_TreePanel>("S_TreePanel");
    Template::Register<MagicColorPanel>("MagicColorPanel");
    Template::Register<JamPanel>("JamPanel");
    Template::Register<WaferPanel>("WaferPanel");
    Template::Register<SteleHidePanel>("SteleHidePanel");
    Template::Register<CakePanel>("CakePanel");
    Template::Register<JewelTreePanel>("JewelTreePanel");
    Template::Register<StelePanel>("StelePanel");
    Template::Register<RingPanel>("RingPanel");
    // Belts and the two warp kinds below are kept outside a cell's panel stack, so Board::GetPanel
    // does not meet them; a cell reaches them through GetConveyerBeltPanel, m_warpInPanel and
    // m_warpOutPanel.
    Template::Register<ConveyerBeltPanel>("ConveyerBeltPanel");
    Template::Register<WarpInPanel>("WarpInPanel");
    Template::Register<WarpOutPanel>("WarpOutPanel");
    // Piece and panel templates draw through sprite renderers.
    if (!Template::IsRegistered("SpriteRenderer"))
        engine::RenderTypes::Register();
}
