#pragma once

#include "engine/web/BrowserProcess.h"

#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace plinth::inline engine {

/// Starts the browser and carries messages to and from it, all on a thread of its own.
class DevToolsPipe {
public:
    /// Both are called on the pipe's thread; nothing follows `closed`.
    struct Listener {
        std::function<void(std::string_view message)> received;
        std::function<void(std::string reason)> closed;
    };

    DevToolsPipe(BrowserLaunch launch, Listener listener);
    /// Ends the browser.
    ~DevToolsPipe();

    /// Never blocks; messages wait until the browser reads them.
    void Send(std::string_view message);

private:
    void Run(std::stop_token stop, const BrowserLaunch& launch);
    void Exchange(int socket);
    void Read(int socket);
    void Write(int socket);
    void Wake() const;

    Listener listener;
    int wakeSignal;
    std::string incoming;
    std::mutex mutex;
    std::string outgoing;
    std::jthread thread;
};

}  // namespace plinth::inline engine
