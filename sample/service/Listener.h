#pragma once

#include "sample/service/Request.h"

#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace plinth::sample {

/// Speaks HTTP on a loopback port, on threads of its own, for as long as it lives.
class Listener {
public:
    using Handler = std::function<Reply(const Request&)>;

    /// Throws `std::runtime_error` when the port cannot be had.
    Listener(int port, Handler handler);
    ~Listener();

    const std::string& Address() const { return address; }

private:
    std::unique_ptr<httplib::Server> server;
    std::string address;
    std::thread thread;
};

}  // namespace plinth::sample
