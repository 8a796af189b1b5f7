/*
 * Resumes a task and, as long as each one finishes, its waiter in turn; a frame is never destroyed
 * while it runs.
 */
#include "engine/async/Task.h"

#include "engine/system/Log.h"

namespace plinth::inline engine::detail {

void TaskState::Resume() {
    for (TaskState* task = this; task; task = task->waiter) {
        task->running = true;
        task->handle.resume();
        task->running = false;

        // Dropped during its own run, when `Release` could only mark it.
        if (task->abandoned)
            return task->Release();
        if (!task->handle.done())
            return;
        if (task->unattended)
            return task->LogError();
    }
}

void TaskState::Release() {
    abandoned = true;
    if (running)
        return;
    LogError();
    handle.destroy();
}

void TaskState::LogError() {
    // Cleared as it is thrown, so an error is logged once.
    if (error)
        Guarded([&] { std::rethrow_exception(std::exchange(error, nullptr)); });
}

}  // namespace plinth::inline engine::detail
