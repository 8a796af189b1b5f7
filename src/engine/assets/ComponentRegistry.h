#pragma once

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/TypeName.h"

#include <unordered_map>
#include <unordered_set>

namespace plinth::inline engine {

/// The components that templates may name.
struct ComponentRegistry {
    std::unordered_map<std::string, SceneObject::ComponentMaker> makers;
    /// Those that a bundle may name too.
    std::unordered_set<std::string> content;
    /// Those that a bundle's scene may name besides, since the installer that loads the scene constructs them.
    std::unordered_set<std::string> installed;
};

/// Lets templates use these components, each under the name of its class.
template <std::derived_from<Component>... Types>
void RegisterComponents() {
    auto& makers = Service<ComponentRegistry>().makers;
    (makers.emplace(ShortTypeName(typeid(Types)), &SceneObject::MakeComponent<Types>), ...);
}

/// The same, and downloaded bundles may use them too: they need no `Construct` and reach nothing outside the scene.
template <std::derived_from<Component>... Types>
void RegisterContentComponents() {
    RegisterComponents<Types...>();
    (Service<ComponentRegistry>().content.emplace(ShortTypeName(typeid(Types))), ...);
}

/// The same, and the scenes of downloaded bundles may use them too: the installer of the scene that loads them calls
/// their `Construct` before their first hook.
template <std::derived_from<Component>... Types>
void RegisterBundleSceneComponents() {
    RegisterComponents<Types...>();
    (Service<ComponentRegistry>().installed.emplace(ShortTypeName(typeid(Types))), ...);
}

}  // namespace plinth::inline engine
