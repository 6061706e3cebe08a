/*
 * Checks that adding the services to a scene installs ManagedPlatformServices when nothing is set,
 * and leaves an implementation already in place alone.
 */
#include "tests/support/EngineHarness.h"
#include "tests/support/RecordingPlatformServices.h"
#include "tests/support/ScratchFolder.h"

#include "game/core/PlatformServices.h"
#include "game/services/ManagedPlatformServices.h"
#include "game/services/ServicesTemplateTypes.h"

#include "engine/device/NotificationCenter.h"

#include <gtest/gtest.h>

#include <typeinfo>

TEST(ManagedPlatformServices, TheGameSceneCallsTheServicesUnlessTestsReplacedThem)
{
    // A scratch file keeps the permission answer out of other tests and starts it undecided.
    engine::NotificationCenter::Set(
        std::make_unique<engine::FileNotificationCenter>(testing_support::ScratchFolder() / "notifications.json"));
    {
        EngineHarness h;
        // Clears whatever was installed before, so the type found below must come from
        // AddServices.
        PlatformServices::Set(nullptr);
        AddServices(h.Scene());
        PlatformServices& services = PlatformServices::Get();
        EXPECT_EQ(typeid(services), typeid(ManagedPlatformServices));
        services.RequestNotificationPermission();
        EXPECT_EQ(services.NotificationPermission(), PlatformServices::Permission::Pending) << "answered on a later frame";
        h.Step();
        EXPECT_EQ(services.NotificationPermission(), PlatformServices::Permission::Allowed);
    }
    {
        EngineHarness h;
        // Set before AddServices, since the order decides which implementation stays.
        PlatformServices::Set(std::make_unique<RecordingPlatformServices>());
        AddServices(h.Scene());
        EXPECT_EQ(typeid(PlatformServices::Get()), typeid(RecordingPlatformServices));
    }
    // Both services are global, so they are cleared for the tests that follow.
    PlatformServices::Set(nullptr);
    engine::NotificationCenter::Set(nullptr);
}
