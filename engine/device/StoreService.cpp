/*
 * Keeps the store of the run in a ServiceSlot, whose Get makes a LocalStore when no store is set.
 */
#include "engine/device/StoreService.h"

#include "engine/device/LocalStore.h"
#include "engine/device/ServiceSlot.h"

namespace engine {

namespace {

using Slot = ServiceSlot<StoreService, LocalStore>;

} // namespace

StoreService& StoreService::Get() { return Slot::Get(); }

std::unique_ptr<StoreService> StoreService::Set(std::unique_ptr<StoreService> store) { return Slot::Set(std::move(store)); }

} // namespace engine
