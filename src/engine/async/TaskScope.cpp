/*
 * Keeps each unfinished task alive through a shared pointer while its handle holds only a weak
 * one, so a handle may outlive its task and then reports it as not running.
 */
#include "engine/async/TaskScope.h"

#include <algorithm>

namespace plinth::inline engine {

bool TaskHandle::IsRunning() const {
    const auto held = task.lock();
    return held && !held->IsDone();
}

void TaskHandle::Stop() {
    if (const auto held = task.lock())
        *held = {};
}

TaskHandle TaskScope::Run(Task<> task) {
    TaskHandle handle;
    if (task.IsDone())
        return handle;

    // Nothing removes a task at the moment it finishes; it stays listed until the next unfinished
    // one comes in.
    std::erase_if(tasks, [](const auto& other) { return other->IsDone(); });
    task.state->unattended = true;
    handle.task = tasks.emplace_back(std::make_shared<Task<>>(std::move(task)));
    return handle;
}

// Moved out first: the destructors of a task's locals may use this scope.
void TaskScope::StopAll() {
    if (!tasks.empty())
        std::exchange(tasks, {}).clear();
}

// An empty scope counts as idle.
bool TaskScope::IsIdle() const {
    return std::ranges::all_of(tasks, &Task<>::IsDone);
}

}  // namespace plinth::inline engine
