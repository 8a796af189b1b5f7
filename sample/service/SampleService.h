#pragma once

#include "engine/assets/JsonFwd.h"
#include "sample/service/Fault.h"
#include "sample/service/Request.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plinth::sample {

/// A stand-in for the whole back end on one loopback port: the REST APIs ("/apt", "/v2"), the CDN ("/assetbundle",
/// "/images"), the web pages and the sinks for analytics and error reports. It serves from construction to destruction,
/// on threads of its own; every method may be called from any thread. docs/sample-service.md lists what it holds.
///
/// A `path` below selects the requests whose path, without the query, ends with it. One that holds a "?" selects those
/// whose path and query contain it, such as "/around?distance=2".
class SampleService {
public:
    /// Port 0 takes a free one. Throws `std::runtime_error` when the port cannot be had.
    explicit SampleService(int port = 0);
    ~SampleService();

    /// "http://127.0.0.1:port".
    const std::string& Address() const;
    /// The settings that point every stage, analytics and error reports at this service.
    Json Settings() const;
    void WriteSettings(const std::filesystem::path& file) const;

    /// Of several faults that select a request, the latest holds.
    void Inject(std::string path, Fault fault);
    /// Removes every fault and lets stalled requests go on.
    void Heal();

    /// What has arrived so far, oldest first.
    std::vector<Request> Requests(std::string_view path = {}) const;
    /// Blocks until `count` such requests have arrived; false when time runs out first.
    bool WaitForRequests(std::string_view path, std::size_t count = 1,
                         std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    void ForgetRequests();

private:
    class Server;
    std::unique_ptr<Server> server;
};

}  // namespace plinth::sample
