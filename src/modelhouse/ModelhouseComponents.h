#pragma once

namespace plinth::modelhouse {

/// Makes the components of the model-house scenes known to templates.
void RegisterModelhouseComponents();

}  // namespace plinth::modelhouse
