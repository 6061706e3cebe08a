#pragma once

namespace engine {
class Scene;
}

// Lets templates name the service components: the managers, the stand-in advertisement
// network and the overlays they draw.
void RegisterServicesTemplateTypes();

// Adds the services to a scene built in code: the clock, analytics, advertisements with the
// stand-in network, the games service and the overlay they draw on, and starts them.
void AddServices(engine::Scene& scene);
