#pragma once

namespace plinth::inline framework {

/// Makes the framework's components known to templates.
void RegisterFrameworkComponents();

}  // namespace plinth::inline framework
