#pragma once

#include "engine/scene/Event.h"

#include <map>
#include <string>
#include <vector>

namespace plinth::inline engine {

/// What the host hands to the module besides input: `Service<HostInbox>()`.
class HostInbox : public Tracked {
public:
    HostInbox();

    /// Raised at the start of a frame. Framed messages wait for a first listener, so that an early "exit" is not lost.
    Event<std::string> framedMessage, rawMessage;
    /// The extras of the intent that launched the module. A boolean is "true" or "false".
    std::map<std::string, std::string, std::less<>> intentExtras;

    void PostFramed(std::string text) { framed.push_back(std::move(text)); }
    void PostRaw(std::string text) { raw.push_back(std::move(text)); }

private:
    void Deliver();

    std::vector<std::string> framed, raw;
};

}  // namespace plinth::inline engine
