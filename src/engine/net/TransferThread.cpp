/*
 * Drives all transfers through one libcurl multi handle on a thread of its own. `Start` and
 * `Abort` just queue closures with `Order`, and `Run` carries them out between rounds of
 * transferring, so `running` needs no lock. A transfer that ends or can't be set up calls its
 * `Done`; one that is aborted, or left over at destruction, does not.
 */
#include "engine/net/TransferThread.h"

#include "engine/system/ThreadName.h"
namespace plinth::inline engine {
namespace {

constexpr long MaxConnectionsPerHost = 8;
// Only an upper bound: sockets, libcurl's timers and new orders all end the wait.
constexpr int PollMilliseconds = 1000;

}  // namespace

TransferThread::TransferThread() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, MaxConnectionsPerHost);
    curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, 4 * MaxConnectionsPerHost);
    thread = std::thread(&TransferThread::Run, this);
}

TransferThread::~TransferThread() {
    // Set by an order, the flag is written on the thread that reads it, after all orders queued
    // earlier.
    Order([this] { stopping = true; });
    thread.join();

    // With the thread joined, its members may be used from here.
    while (!running.empty())
        Remove(running.begin()->first);
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

TransferThread::Id TransferThread::Start(HttpRequest request, Done done) {
    Order(std::bind_front(&TransferThread::Add, this, ++lastId, std::move(request), std::move(done)));
    return lastId;
}

void TransferThread::Abort(Id id) {
    Order([this, id] {
        const auto found = std::ranges::find(running, id, [](const auto& entry) { return entry.second.id; });
        if (found != running.end())
            Remove(found->first);
    });
}

void TransferThread::Order(std::function<void()> order) {
    std::scoped_lock lock(mutex);
    orders.push_back(std::move(order));
    // A wake-up sent while the thread isn't polling ends its next poll at once, so no order waits
    // out the timeout.
    curl_multi_wakeup(multi);
}

void TransferThread::Run() {
    NameThisThread("transfers");
    while (!stopping) {
        curl_multi_poll(multi, nullptr, 0, PollMilliseconds, nullptr);
        CarryOutOrders();

        int active = 0;
        curl_multi_perform(multi, &active);
        FinishEnded();
    }
}

void TransferThread::CarryOutOrders() {
    std::unique_lock lock(mutex);
    // Orders run without the lock, since a `Done` called by one may itself queue another.
    const auto taken = std::exchange(orders, {});
    lock.unlock();

    for (const auto& order : taken)
        order();
}

void TransferThread::Add(Id id, HttpRequest request, Done done) {
    try {
        auto transfer = std::make_unique<Transfer>(std::move(request));
        CURL* handle = transfer->Handle();
        curl_multi_add_handle(multi, handle);
        // `done` is moved this late because the handler below still needs it when the constructor
        // throws.
        running[handle] = {id, std::move(transfer), std::move(done)};
    } catch (const std::invalid_argument& error) {
        done({.error = error.what()});
    }
}

void TransferThread::FinishEnded() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        // Read before `Remove`, which invalidates the message.
        const CURLcode result = message->data.result;
        const Running ended = Remove(message->easy_handle);
        ended.done(ended.transfer->Finish(result));
    }
}

TransferThread::Running TransferThread::Remove(CURL* handle) {
    // The handle must leave the multi handle before its `Transfer` is destroyed. It must also be
    // in `running`, or there is nothing to extract.
    curl_multi_remove_handle(multi, handle);
    return std::move(running.extract(handle).mapped());
}

}  // namespace plinth::inline engine
