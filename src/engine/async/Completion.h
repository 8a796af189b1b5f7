#pragma once

#include "engine/async/Task.h"

#include <memory>
#include <type_traits>

namespace plinth::inline engine {

/// Turns a callback into a task. Copies share one outcome; the first `Resolve` or `Fail` decides it and resumes the
/// waiting task at once, so call them on the main thread.
template <class T = void>
class Completion {
public:
    /// Call it once.
    Task<T> Wait() const { return WaitOn(shared); }
    bool IsDone() const { return shared->done; }

    template <class... Value>
    void Resolve(Value&&... value) const {
        if (shared->done)
            return;
        shared->value.emplace(std::forward<Value>(value)...);
        Finish();
    }

    void Fail(std::exception_ptr error) const {
        if (shared->done)
            return;
        shared->error = std::move(error);
        Finish();
    }

    /// Resolves with what `produce` returns, or fails with what it throws.
    template <class Produce>
    void ResolveWith(Produce produce) const {
        try {
            if constexpr (std::is_void_v<T>)
                produce(), Resolve();
            else
                Resolve(produce());
        } catch (...) {
            Fail(std::current_exception());
        }
    }

private:
    struct Shared {
        std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
        std::exception_ptr error;
        detail::TaskState* waiter = nullptr;
        bool done = false;
    };

    struct Awaiter {
        Shared& shared;

        explicit Awaiter(Shared& shared) : shared(shared) {}
        ~Awaiter() { shared.waiter = nullptr; }
        bool await_ready() const { return shared.done; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> task) {
            shared.waiter = &task.promise();
        }
        void await_resume() const {}
    };

    static Task<T> WaitOn(std::shared_ptr<Shared> shared) {
        co_await Awaiter(*shared);
        if (shared->error)
            std::rethrow_exception(shared->error);
        if constexpr (!std::is_void_v<T>)
            co_return std::move(*shared->value);
    }

    void Finish() const {
        shared->done = true;
        if (shared->waiter)
            shared->waiter->Resume();
    }

    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

}  // namespace plinth::inline engine
