#pragma once

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/TypeName.h"

#include <unordered_map>

namespace plinth::inline engine {

/// The components that templates may name.
struct ComponentRegistry {
    std::unordered_map<std::string, SceneObject::ComponentMaker> makers;
};

/// Lets templates use these components, each under the name of its class.
template <std::derived_from<Component>... Types>
void RegisterComponents() {
    auto& makers = Service<ComponentRegistry>().makers;
    (makers.emplace(ShortTypeName(typeid(Types)), &SceneObject::MakeComponent<Types>), ...);
}

}  // namespace plinth::inline engine
