#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace plinth::inline ui {

class DevManager;

/// Base of the overlays that renew the text of their descendant "text" twice a second.
class DevOverlay : public Component {
protected:
    /// The mean and the longest frame since the last report, in seconds.
    virtual std::string Report(float meanFrame, float longestFrame) const = 0;

private:
    void Update() final;

    float seconds = 0, longest = 0;
    int frames = 0;
};

/// Shows the frame rate.
class FpsCounter : public DevOverlay {
    std::string Report(float meanFrame, float longestFrame) const override;
};

/// Shows what a frame costs and how much is in the scenes.
class StatsOverlay : public DevOverlay {
public:
    void Construct(const DevManager& manager);

private:
    std::string Report(float meanFrame, float longestFrame) const override;

    Ref<const DevManager> devManager;
};

/// Shows in its child "text" how long the last page took to load.
class WebViewLoadingTimer : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace plinth::inline ui
