/*
 * Runs the service: the listener's threads bring each request to Server::Handle, which records it,
 * sits out any stall, makes the real reply and lets the fault change it. One mutex guards the
 * faults, the record and the two values that end a stall. One condition variable wakes both
 * stalled requests and callers waiting for requests to arrive. The public methods work on the same
 * state under the same mutex.
 */
#include "sample/service/SampleService.h"

#include "engine/assets/Json.h"
#include "engine/system/Files.h"
#include "sample/service/Listener.h"
#include "sample/service/Routes.h"
#include "sample/service/Videos.h"

#include <condition_variable>

namespace plinth::sample {
namespace {

/// Only the latest are kept, so that a service left running does not grow without end.
constexpr std::size_t MaxRecordedRequests = 20'000;

// "/dong" selects ".../danji/1/dong" but not ".../dong/2/ho". An empty path selects every request.
bool Selects(std::string_view path, const Request& request) {
    if (path.find('?') != std::string_view::npos)
        return request.target.find(path) != std::string::npos;
    return request.path.ends_with(path);
}

Json SameFor(std::initializer_list<const char*> names, const std::string& address) {
    Json hosts;
    for (const char* name : names)
        hosts[name] = address;
    return hosts;
}

}  // namespace

class SampleService::Server {
public:
    explicit Server(int port) : listener(port, std::bind_front(&Server::Handle, this)) {}

    // Wakes stalled requests before the listener, destroyed after this body, joins its threads;
    // otherwise that would last until the stalls ran out. The lock is released at the end of the
    // body, so they can go on.
    ~Server() {
        std::scoped_lock lock(mutex);
        stopping = true;
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<std::string, Fault>> faults;
    std::deque<Request> requests;
    // A count and not a flag: a stalled request compares it with the value it saw on arrival, so
    // nothing needs resetting before the next stall.
    int healings = 0;
    bool stopping = false;
    Listener listener;  // Last, so that its threads end before anything they use.

private:
    Reply Handle(const Request& request) {
        const Fault fault = Admit(request);
        Reply reply = Answer(request, listener.Address());
        if (fault.change)
            fault.change(reply);
        return reply;
    }

    /// Records the request, and returns its fault once any stall is over.
    Fault Admit(const Request& request) {
        std::unique_lock lock(mutex);
        if (requests.size() == MaxRecordedRequests)
            requests.pop_front();
        requests.push_back(request);
        // Comes before the stall, so WaitForRequests also sees requests that are still held up.
        changed.notify_all();

        // Searches from the newest fault back and skips those used up. With a Status(503).Times(1)
        // injected after a Stall, the first request gets the 503 and the second stalls.
        const auto latest = std::find_if(faults.rbegin(), faults.rend(), [&](const auto& entry) {
            return entry.second.remaining > 0 && Selects(entry.first, request);
        });
        if (latest == faults.rend())
            return {};
        --latest->second.remaining;

        // A copy, because waiting releases the mutex and Heal or Inject may then change the list.
        Fault fault = latest->second;
        // Without a delay this returns at once. A request freed by Heal still gets its fault's
        // change, if it has one.
        changed.wait_for(lock, fault.delay, [&, before = healings] { return stopping || healings != before; });
        return fault;
    }
};

SampleService::SampleService(int port) : server(std::make_unique<Server>(port)) {}

// Defined here because Server is an incomplete type in the header.
SampleService::~SampleService() = default;

const std::string& SampleService::Address() const {
    return server->listener.Address();
}

Json SampleService::Settings() const {
    const std::string& address = Address();
    std::string dsn = address + "/1";
    // The user name goes between "//" and the host: "//host/1" becomes "//sample@host/1".
    dsn.insert(dsn.find("//") + 2, "sample@");

    return {{"hosts",
             {{"cdn", SameFor({"dev", "staging", "prod"}, address)},
              {"web", SameFor({"dev", "preview", "release", "prod"}, address)},
              {"api", SameFor({"dev", "preview", "prod"}, address)},
              {"media", address},
              {"terms", SameFor({"privacy", "thirdParty", "consent", "sale"}, address)}}},
            {"analytics", SameFor({"cognitoEndpoint", "pinpointEndpoint"}, address)},
            {"video", {{"api", address}, {"accessToken", VideoAccessToken()}}},
            {"errorReports", {{"dsn", dsn}}},
            {"project", {{"version", PLINTH_CONTENT_VERSION}}}};
}

void SampleService::WriteSettings(const std::filesystem::path& file) const {
    WriteFileAtomically(file, Settings().dump(2) + "\n");
}

void SampleService::Inject(std::string path, Fault fault) {
    std::scoped_lock lock(server->mutex);
    server->faults.emplace_back(std::move(path), std::move(fault));
}

void SampleService::Heal() {
    std::scoped_lock lock(server->mutex);
    server->faults.clear();
    ++server->healings;
    server->changed.notify_all();
}

std::vector<Request> SampleService::Requests(std::string_view path) const {
    std::scoped_lock lock(server->mutex);
    std::vector<Request> selected;
    std::ranges::copy_if(server->requests, std::back_inserter(selected), std::bind_front(Selects, path));
    return selected;
}

// The condition is tested before waiting, so requests that came earlier count too. A `count` above
// MaxRecordedRequests can only time out.
bool SampleService::WaitForRequests(std::string_view path, std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(server->mutex);
    return server->changed.wait_for(lock, timeout, [&] {
        return std::size_t(std::ranges::count_if(server->requests, std::bind_front(Selects, path))) >= count;
    });
}

void SampleService::ForgetRequests() {
    std::scoped_lock lock(server->mutex);
    server->requests.clear();
}

}  // namespace plinth::sample
