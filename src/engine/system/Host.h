#pragma once

#include <string>
#include <utility>
#include <vector>

namespace plinth::inline engine {

enum class Orientation { Portrait, LandscapeRight, LandscapeLeft };

/// How the app would have the device held: in `orientation`, or with `automatic` in whichever of the allowed turns
/// the device is held, `orientation` being the one the screen is in.
struct OrientationRequest {
    Orientation orientation = Orientation::Portrait;
    bool automatic = false;
    bool portrait = true, landscapeLeft = true, landscapeRight = true;

    bool Allows(Orientation turn) const {
        return turn == Orientation::Portrait        ? portrait
               : turn == Orientation::LandscapeLeft ? landscapeLeft
                                                    : landscapeRight;
    }
    bool operator==(const OrientationRequest&) const = default;
};

/// The app that embeds the engine. This base hears everything and does nothing.
class IHost {
public:
    using Extras = std::vector<std::pair<std::string, std::string>>;

    virtual ~IHost() = default;

    virtual void OnMessage(const std::string& /*message*/) {}
    virtual void OnWillLoad() {}
    virtual void OnWillUnload() {}
    virtual void OnBroadcast(const std::string& /*action*/, const Extras&) {}
    virtual void SetStatusBarVisible(bool) {}
    virtual void SetStatusBarIconsDark(bool) {}
    /// Turns the surface; the engine learns its new size from the host, as for any resize.
    virtual void SetOrientation(Orientation) {}
    virtual void OnOrientationRequest(const OrientationRequest&) {}
    /// The module asks for the whole app to end.
    virtual void Quit(int /*code*/) {}
};

/// The running engine's host.
IHost& Host();

}  // namespace plinth::inline engine
