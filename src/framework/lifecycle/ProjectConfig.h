#pragma once

#include <string>

namespace plinth::inline framework {

/// What this release of the module is called, from the "project" settings.
struct ProjectConfig {
    static constexpr const char* ProductName = "Plinth";

    /// Prefixes the names of asset bundles and is part of the release name in error reports.
    std::string Version;
    std::string AppVersion;
    /// Tells this build from others of the same version; may be empty.
    std::string BuildGuid;

    static ProjectConfig Current();
};

}  // namespace plinth::inline framework
