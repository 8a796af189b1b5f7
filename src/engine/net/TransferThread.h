#pragma once

#include "engine/net/Transfer.h"

#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace plinth::inline engine {

/// Runs any number of transfers side by side on one thread, over shared connections.
class TransferThread {
public:
    using Id = std::uint64_t;
    /// Called on the transfer thread.
    using Done = std::function<void(HttpResponse)>;

    TransferThread();
    ~TransferThread();

    Id Start(HttpRequest request, Done done);
    /// Does nothing to a transfer that has ended.
    void Abort(Id id);

private:
    struct Running {
        Id id;
        std::unique_ptr<Transfer> transfer;
        Done done;
    };

    void Order(std::function<void()> order);
    void Run();
    void CarryOutOrders();
    void Add(Id id, HttpRequest request, Done done);
    void FinishEnded();
    Running Remove(CURL* handle);

    Id lastId = 0;
    std::mutex mutex;
    std::vector<std::function<void()>> orders;

    // The thread's own.
    CURLM* multi;
    std::map<CURL*, Running> running;
    bool stopping = false;

    std::thread thread;
};

}  // namespace plinth::inline engine
