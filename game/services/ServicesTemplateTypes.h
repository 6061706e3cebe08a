#pragma once

// Lets templates name the service components: the managers, the stand-in advertisement
// network and the overlays they draw.
void RegisterServicesTemplateTypes();
