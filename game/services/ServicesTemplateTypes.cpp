/*
 * Ties the service component types to the names that templates use for them. The registration has
 * to run before a template that names one of these types is spawned.
 */
#include "game/services/ServicesTemplateTypes.h"

#include "game/core/TimeManager.h"
#include "game/services/AdManager.h"
#include "game/services/AdOverlay.h"
#include "game/services/ConsentForm.h"
#include "game/services/FirebaseManager.h"
#include "game/services/GCIC_Manager.h"
#include "game/services/GPGS_Manager.h"
#include "game/services/GamesServiceScreen.h"
#include "game/services/InAppPurchaser.h"
#include "game/services/LocalAdNetwork.h"
#include "game/services/ServiceOverlay.h"
#include "game/services/StoreSheet.h"

#include "engine/io/Template.h"
#include "engine/ui/UIComponents.h"


void RegisterServicesTemplateTypes()
{
    // The service screens are built from labels and buttons, so the interface types are registered
    // along with them.
    engine::UIComponents::RegisterAll();
    // The string is what a template spells out, so it has to stay the same even when the class is
    // renamed.
    engine::Template::Register<TimeManager>("TimeManager");
    engine::Template::Register<AdManager>("AdManager");
    engine::Template::Register<LocalAdNetwork>("LocalAdNetwork");
    engine::Template::Register<FirebaseManager>("FirebaseManager");
    engine::Template::Register<GPGS_Manager>("GPGS_Manager");
    engine::Template::Register<GCIC_Manager>("GCIC_Manager");
    engine::Template::Register<ServiceOverlay>("ServiceOverlay");
    engine::Template::Register<AdOverlay>("AdOverlay");
    engine::Template::Register<ConsentForm>("ConsentForm");
    engine::Template::Register<GamesServiceScreen>("GamesServiceScreen");
    engine::Template::Register<InAppPurchaser>("InAppPurchaser");
    // StoreSheet::Present looks for this component on the sheet it spawns and answers false
    // without it.
    engine::Template::Register<StoreSheet>("StoreSheet");
}
