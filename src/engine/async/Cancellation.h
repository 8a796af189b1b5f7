#pragma once

#include "engine/async/Task.h"

#include <atomic>
#include <memory>

namespace plinth::inline engine {

/// Tells whether its source has been cancelled; the default token never is. Any thread may ask.
class CancellationToken {
public:
    bool IsCancelled() const { return flag && *flag; }
    void ThrowIfCancelled() const {
        if (IsCancelled())
            throw OperationCancelled();
    }

private:
    friend class CancellationSource;

    std::shared_ptr<std::atomic<bool>> flag;
};

/// Hands out tokens and cancels them. Their waits end with `OperationCancelled` in the next frame's task step, never
/// inside `Cancel`.
class CancellationSource {
public:
    CancellationSource() { token.flag = std::make_shared<std::atomic<bool>>(false); }

    CancellationToken Token() const { return token; }
    bool IsCancelled() const { return token.IsCancelled(); }
    void Cancel() { *token.flag = true; }

private:
    CancellationToken token;
};

}  // namespace plinth::inline engine
