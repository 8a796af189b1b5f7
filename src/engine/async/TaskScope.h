#pragma once

#include "engine/async/Task.h"

#include <memory>
#include <vector>

namespace plinth::inline engine {

/// A weak handle to a task in a scope. The default one refers to none.
class TaskHandle {
public:
    TaskHandle() = default;

    bool IsRunning() const;
    /// The task never resumes. One that stops itself goes on to its next wait.
    void Stop();

private:
    friend class TaskScope;

    std::weak_ptr<Task<>> task;
};

/// Owns tasks that nobody awaits, and logs their exceptions. They end with it, so declare it after what they use.
class TaskScope {
public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { StopAll(); }

    TaskHandle Run(Task<> task);
    template <class T>
    TaskHandle Run(Task<T> task) {
        return Run(DropResult(std::move(task)));
    }

    void StopAll();
    bool IsIdle() const;

private:
    template <class T>
    static Task<> DropResult(Task<T> task) {
        co_await task;
    }

    std::vector<std::shared_ptr<Task<>>> tasks;
};

}  // namespace plinth::inline engine
