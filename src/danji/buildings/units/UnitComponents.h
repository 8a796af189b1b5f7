#pragma once

namespace plinth::danji {

/// Lets templates use the unit panels and the tags that point at them.
void RegisterUnitComponents();

}  // namespace plinth::danji
