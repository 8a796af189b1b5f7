#pragma once

namespace plinth::danji {

/// Lets templates use the components of the buildings.
void RegisterBuildingComponents();

}  // namespace plinth::danji
