#pragma once

namespace plinth::inline data {

/// Lets templates name the components of this layer.
void RegisterDataComponents();

}  // namespace plinth::inline data
