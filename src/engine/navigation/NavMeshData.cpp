/*
 * Keeps a component's mesh in the list of `NavigationSystem` from enabling to disabling; agents
 * use the last entry.
 */
#include "engine/navigation/NavMeshData.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>

namespace plinth::inline engine {

void NavMeshData::Describe(Fields& fields) {
    fields("data", data);
}

void NavMeshData::OnEnable() {
    // `offered` remembers what was added, so that `OnDisable` removes that mesh even if `data` has
    // changed since. A null `data` adds nothing.
    if ((offered = data))
        Service<NavigationSystem>().surfaces.push_back(offered);
}

void NavMeshData::OnDisable() {
    if (!offered)
        return;
    auto& surfaces = Service<NavigationSystem>().surfaces;
    // Takes out one entry, so a mesh offered by two components stays until both are disabled.
    if (const auto found = std::ranges::find(surfaces, offered); found != surfaces.end())
        surfaces.erase(found);
    offered.reset();
}

void RegisterNavigationComponents() {
    RegisterContentComponents<NavMeshData, NavMeshAgent>();
}

}  // namespace plinth::inline engine
