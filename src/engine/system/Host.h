#pragma once

#include <string>
#include <utility>
#include <vector>

namespace plinth::inline engine {

enum class Orientation { Portrait, LandscapeRight, LandscapeLeft };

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
    virtual void SetOrientation(Orientation) {}
    /// The module asks for the whole app to end.
    virtual void Quit(int /*code*/) {}
};

/// The running engine's host.
IHost& Host();

}  // namespace plinth::inline engine
