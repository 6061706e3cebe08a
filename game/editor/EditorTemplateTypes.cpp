/*
 * Ties the component names used in templates to the editor's classes, with the interface widgets
 * registered first.
 */
#include "game/editor/EditorTemplateTypes.h"

#include "game/editor/CompManager.h"
#include "game/editor/DropComp.h"
#include "game/editor/DropEBoard.h"
#include "game/editor/EBoard.h"
#include "game/editor/EditorManager.h"
#include "game/editor/EditorPlay.h"
#include "game/editor/EtcComp.h"
#include "game/editor/ItemComp.h"
#include "game/editor/PanelComp.h"

#include "engine/io/Template.h"
#include "engine/ui/UIComponents.h"

// Must run before a template naming these types is instantiated. EditorScene::Build and
// EditorPlay::OnBegin both call it, so it can run repeatedly in one session, and anything added
// here must tolerate that.
void RegisterEditorTemplateTypes()
{
    engine::UIComponents::RegisterAll();
    engine::Template::Register<EditorManager>("EditorManager");
    engine::Template::Register<EBoard>("EBoard");
    engine::Template::Register<DropEBoard>("DropEBoard");
    engine::Template::Register<CompManager>("CompManager");
    engine::Template::Register<ItemComp>("ItemComp");
    engine::Template::Register<PanelComp>("PanelComp");
    engine::Template::Register<EtcComp>("EtcComp");
    engine::Template::Register<DropComp>("DropComp");
    engine::Template::Register<EditorPlay>("EditorPlay");
}
