#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace plinth::inline engine {

/// Ends a wait whose token was cancelled. It is not logged when nobody catches it.
class OperationCancelled : public std::runtime_error {
public:
    OperationCancelled() : runtime_error("The operation was cancelled") {}
};

template <class T = void>
class Task;

namespace detail {

/// What the frames of all tasks have in common.
struct TaskState {
    std::coroutine_handle<> handle;
    TaskState* waiter = nullptr;
    std::exception_ptr error;
    bool running = false, abandoned = false, unattended = false;

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    /// Runs the task to its next wait and, if it finishes, those that await it. The only way to resume a task.
    void Resume();
    /// Destroys the frame: now, or at its next wait if it is the one running.
    void Release();
    void LogError();
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;

    template <class U = T>
    void return_value(U&& result) {
        value.emplace(std::forward<U>(result));
    }
    T Take() { return std::move(*value); }
};

template <>
struct TaskResult<void> : TaskState {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

/// A coroutine on the main thread. It starts at once and runs to its first wait.
///
/// The `Task` owns it: dropping one that is unfinished destroys its frame, with whatever it awaits, and it never
/// resumes. So await it, keep it, or hand it to a `TaskScope` or to `StartRoutine`. Take parameters by value, and never
/// make a capturing lambda a coroutine.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskResult<T> {
        Task get_return_object() {
            this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    Task() = default;
    Task(Task&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        Task old(std::exchange(state, std::exchange(other.state, nullptr)));
        return *this;
    }
    ~Task() {
        if (state)
            state->Release();
    }

    /// Also true for an empty task.
    bool IsDone() const { return !state || state->handle.done(); }

    /// The value of a finished task, or its exception. Call it once.
    T Result() {
        if (!state || !IsDone())
            throw std::logic_error("The task has no result");
        if (state->error)
            std::rethrow_exception(std::exchange(state->error, nullptr));
        return state->Take();
    }

    struct Awaiter;
    /// Awaiting takes the task over, leaving this one empty.
    Awaiter operator co_await() { return {std::move(*this)}; }

private:
    friend class TaskScope;

    explicit Task(promise_type* state) : state(state) {}

    promise_type* state = nullptr;
};

template <class T>
struct Task<T>::Awaiter {
    Task task;

    bool await_ready() const { return task.IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        task.state->waiter = &waiter.promise();
    }
    T await_resume() { return task.Result(); }
};

}  // namespace plinth::inline engine
