/*
 * Queues letters under a lock and runs them, in the order of posting, on the thread that calls
 * `Deliver`.
 */
#include "engine/async/Mailbox.h"

#include "engine/system/Log.h"

namespace plinth::inline engine {

void Mailbox::Post(std::function<void()> letter) {
    const std::lock_guard lock(mutex);
    letters.push_back(std::move(letter));
    posted.notify_one();
}

std::shared_ptr<void> Mailbox::Expect() {
    return expected;
}

bool Mailbox::IsBusy() const {
    const std::lock_guard lock(mutex);
    // The mailbox holds one reference itself; more means that somebody still expects a letter.
    return !letters.empty() || expected.use_count() > 1;
}

bool Mailbox::Wait(std::chrono::duration<double> timeout) {
    std::unique_lock lock(mutex);
    return posted.wait_for(lock, timeout, [&] { return !letters.empty(); });
}

void Mailbox::Deliver() {
    std::unique_lock lock(mutex);
    // Letters run unlocked, so one may `Post`; what it posts waits for the next `Deliver`.
    const auto arrived = std::exchange(letters, {});
    lock.unlock();
    for (const auto& letter : arrived)
        Guarded(letter);
}

}  // namespace plinth::inline engine
