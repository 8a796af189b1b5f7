#pragma once

#include "engine/async/Completion.h"

#include <functional>

namespace plinth::inline engine {

namespace detail {
Task<> RunOnWorker(std::function<void()> job);
}

/// Runs `job` on a worker thread and resumes on the main thread with its result or exception. The job goes on even if
/// the task is dropped, so it must own all it touches, and must leave the scene and services alone.
template <class Job, class Result = std::invoke_result_t<Job&>>
Task<Result> RunOnWorker(Job job) {
    struct Shared {
        Job job;
        std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>> result;
    };
    const std::shared_ptr<Shared> shared(new Shared{std::move(job), {}});

    if constexpr (std::is_void_v<Result>) {
        co_await detail::RunOnWorker([shared] { shared->job(); });
    } else {
        co_await detail::RunOnWorker([shared] { shared->result.emplace(shared->job()); });
        co_return std::move(*shared->result);
    }
}

/// Calls `body` with each index below `count`, in runs of `grain` that the calling thread and any free workers take
/// in turn. Returns when all is done, passing on the first exception of `body`. A caller that runs ahead of other work,
/// as a frame thread may, has the workers run its runs at its own priority.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& body, std::size_t grain = 1);

}  // namespace plinth::inline engine
