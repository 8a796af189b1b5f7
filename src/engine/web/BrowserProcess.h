#pragma once

#include "engine/system/Files.h"

#include <string>
#include <sys/types.h>

namespace plinth::inline engine {

/// How to start the browser.
struct BrowserLaunch {
    std::string program;  ///< A path, or a name on PATH.
    float density = 1;    ///< Pixels to a CSS pixel in the pictures it sends; emulating a device does not change that.
};

/// A headless Chromium with a profile of its own. The processes and the profile go when this object does.
class BrowserProcess {
public:
    /// Throws std::system_error when it cannot be started.
    explicit BrowserProcess(const BrowserLaunch& launch);
    BrowserProcess(const BrowserProcess&) = delete;
    ~BrowserProcess();

    /// The socket that carries DevTools messages both ways, each ended by a zero byte.
    int Socket() const { return socket; }

private:
    /// Returns an errno value.
    int Spawn(const BrowserLaunch& launch, int browserSocket);

    TemporaryDirectory profile;
    int socket = -1;
    pid_t pid = 0;
};

}  // namespace plinth::inline engine
