#pragma once

namespace plinth::inline engine {
class Scene;
}

namespace plinth::inline framework {
class IInputManager;
class PlinthDataProvider;
}  // namespace plinth::inline framework

namespace plinth::modelhouse {

class ModelhouseManager;

/// Makes the components of the model-house scenes known to templates.
void RegisterModelhouseComponents();

/// Hands the components of the model house's bundle scene the services they use, before their first hook.
void ConstructTourScene(Scene& scene, ModelhouseManager& manager, IInputManager& input,
                        const PlinthDataProvider& launchOptions);

}  // namespace plinth::modelhouse
