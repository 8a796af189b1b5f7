#pragma once

#include "framework/lifecycle/LaunchOptions.h"

#include <optional>

namespace plinth::inline ui {

/// One mode's tab of the standalone launcher.
class IStandaloneUIHandler {
public:
    /// The tab's title.
    virtual std::string_view Name() const = 0;
    /// Also comes when the tab is switched on.
    virtual void OnStageChanged(const PlinthStage& stage) = 0;
    /// `base` with what has been entered; none when that cannot be started.
    virtual std::optional<LaunchOptions> Try(LaunchOptions base) = 0;

protected:
    ~IStandaloneUIHandler() = default;
};

}  // namespace plinth::inline ui
