#pragma once

#include <string>

namespace plinth::inline framework {

/// What this release of the module is called.
struct ProjectConfig {
    /// Prefixes the names of asset bundles and is part of the release name in error reports.
    std::string Version;

    static ProjectConfig Current();
};

}  // namespace plinth::inline framework
