#pragma once

#include "engine/async/Completion.h"
#include "engine/async/Waits.h"

namespace plinth::inline engine {

namespace detail {

template <class T>
Task<> Forward(Task<T> task, Completion<T> outcome) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            outcome.Resolve();
        } else {
            outcome.Resolve(co_await task);
        }
    } catch (...) {
        outcome.Fail(std::current_exception());
    }
}

template <class T>
Task<> FailWhenCancelled(CancellationToken token, Completion<T> outcome) {
    co_await WaitUntil([&] { return token.IsCancelled(); });
    outcome.Fail(std::make_exception_ptr(OperationCancelled()));
}

template <class T>
Task<> Store(Task<T> task, std::optional<T>* slot) {
    slot->emplace(co_await task);
}

}  // namespace detail

/// Waits for all. The first failure is thrown at once, and the other tasks are dropped.
Task<> WhenAll(std::vector<Task<>> tasks);

/// The same, with the results in the order of the tasks.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<std::optional<T>> slots(tasks.size());
    std::vector<Task<>> stores;
    for (std::size_t i = 0; i < tasks.size(); ++i)
        stores.push_back(detail::Store(std::move(tasks[i]), &slots[i]));
    co_await WhenAll(std::move(stores));

    std::vector<T> results;
    results.reserve(slots.size());
    for (std::optional<T>& slot : slots)
        results.push_back(std::move(*slot));
    co_return results;
}

/// Awaits a task that knows nothing of `token`. On cancellation it is dropped and `OperationCancelled` is thrown.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    token.ThrowIfCancelled();
    const Completion<T> outcome;
    const Task<> work = detail::Forward(std::move(task), outcome);
    const Task<> watch = detail::FailWhenCancelled(token, outcome);
    if constexpr (std::is_void_v<T>) {
        co_await outcome.Wait();
        token.ThrowIfCancelled();
    } else {
        T result = co_await outcome.Wait();
        token.ThrowIfCancelled();
        co_return result;
    }
}

}  // namespace plinth::inline engine
