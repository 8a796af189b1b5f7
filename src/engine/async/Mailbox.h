#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace plinth::inline engine {

/// Carries work from any thread to the main thread: `Engine::Current().Mail()`. It outlives every service.
class Mailbox {
public:
    /// Any thread. `letter` runs at the start of the next frame, or between frames if the host idles in the engine.
    void Post(std::function<void()> letter);

    /// Hold the result while another thread works on something that will end in a `Post`.
    [[nodiscard]] std::shared_ptr<void> Expect();
    /// Something is posted or expected: a driver on a simulated clock should give it real time.
    bool IsBusy() const;

    /// Main thread. Waits until something is posted; false when the time ran out.
    bool Wait(std::chrono::duration<double> timeout);
    /// Main thread. Runs what has been posted, logging exceptions.
    void Deliver();

private:
    mutable std::mutex mutex;
    std::condition_variable posted;
    std::vector<std::function<void()>> letters;
    std::shared_ptr<void> expected = std::make_shared<char>();
};

}  // namespace plinth::inline engine
