/*
 * Keeps two lists of scene objects read from template fields and hands out a random entry of
 * either, or null when nothing usable is left.
 */
#include "game/ui/ButterflyPath.h"

#include "game/ui/TemplateLists.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace {
// Takes the list by value, so dropping null entries here leaves the component's own list as
// loaded.
engine::Object* Pick(std::vector<engine::Object*> list)
{
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    return engine::Random::Pick(list, static_cast<engine::Object*>(nullptr));
}
}  // namespace

void ButterflyPath::Load(const engine::TemplateFields& fields)
{
    startPoint = TemplateLists::Objects(fields, "startPoint");
    wayPoint = TemplateLists::Objects(fields, "wayPoint");
}

engine::Object* ButterflyPath::StartPointRandomPick() const { return Pick(startPoint); }

engine::Object* ButterflyPath::WayPointRandomPick() const { return Pick(wayPoint); }
