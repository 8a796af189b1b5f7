#pragma once

#include "engine/system/Clock.h"
#include "engine/system/Device.h"
#include "engine/system/Host.h"
#include "engine/system/Settings.h"

#include <filesystem>
#include <optional>

namespace plinth::inline engine {

/// All that an engine is given from outside, so that a test can fix it.
struct EngineOptions {
    std::shared_ptr<IHost> host = std::make_shared<IHost>();
    std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
    std::optional<std::uint32_t> randomSeed;
    DeviceFacts device;
    Settings settings;
    /// Preferences and caches are kept here.
    std::filesystem::path stateDirectory;
    /// Holds "assets" and "fonts". By default "share/plinth", found from the library's own place.
    std::filesystem::path dataDirectory;
};

}  // namespace plinth::inline engine
