/*
 * Waits for several tasks through one shared `Completion`: the last `CountDown` to finish resolves
 * it, or the first failure fails it.
 */
#include "engine/async/Combinators.h"

namespace plinth::inline engine {

namespace {

Task<> CountDown(Task<> task, std::size_t* remaining, Completion<> all) {
    try {
        co_await task;
        if (--*remaining == 0)
            all.Resolve();
    } catch (...) {
        all.Fail(std::current_exception());
    }
}

}  // namespace

Task<> WhenAll(std::vector<Task<>> tasks) {
    if (tasks.empty())
        co_return;

    const Completion<> all;
    std::size_t remaining = tasks.size();
    // Declared after `remaining`, so the counters, which point at it, are destroyed first.
    std::vector<Task<>> counters;
    counters.reserve(tasks.size());
    for (Task<>& task : tasks)
        counters.push_back(CountDown(std::move(task), &remaining, all));
    co_await all.Wait();
}

}  // namespace plinth::inline engine
