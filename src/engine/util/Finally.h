#pragma once

#include <utility>

namespace plinth::inline engine {

/// Runs an action when its block is left by any way, including the destruction of a suspended task.
template <class Action>
class [[nodiscard]] Finally {
public:
    explicit Finally(Action action) : action(std::move(action)) {}
    Finally(const Finally&) = delete;
    ~Finally() { action(); }

private:
    Action action;
};

}  // namespace plinth::inline engine
