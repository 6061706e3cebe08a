#pragma once

namespace engine {
class Scene;
}

// Lets templates name the service components: the managers, the stand-in advertisement
// network and the overlays they draw.
void RegisterServicesTemplateTypes();

// Adds the services to the game scene: the clock, analytics, advertisements with the
// stand-in network, the games service and the overlay they draw on, and makes them the
// platform services that start-up calls.
void AddServices(engine::Scene& scene);
