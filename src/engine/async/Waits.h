#pragma once

#include "engine/async/Cancellation.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace plinth::inline engine {

class WaitList;

/// Something for a task to `co_await` on the frame loop. Tasks resume in the order in which they began to wait.
class [[nodiscard]] FrameWait {
public:
    FrameWait(WaitList& list, std::uint64_t firstFrame, std::function<bool()> ready, CancellationToken token);
    FrameWait(const FrameWait&) = delete;
    ~FrameWait();

    bool await_ready() const { return token.IsCancelled(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) {
        Enlist(task.promise());
    }
    void await_resume() const;

private:
    friend class WaitList;

    void Enlist(detail::TaskState& task);
    bool IsOver(std::uint64_t frame);

    WaitList& list;
    std::size_t slot = 0;
    detail::TaskState* waiter = nullptr;
    std::uint64_t firstFrame;
    std::function<bool()> ready;
    CancellationToken token;
    std::exception_ptr error;
};

// All but `EndOfFrame` take at least until the next frame, and resume after its updates.

FrameWait NextFrame(CancellationToken token = {});
FrameWait WaitFrames(int count, CancellationToken token = {});
/// In scaled time, which stands still at time scale 0.
FrameWait Delay(float seconds, CancellationToken token = {});
FrameWait DelayUnscaled(float seconds, CancellationToken token = {});
/// An exception from `condition` ends the wait with it.
FrameWait WaitUntil(std::function<bool()> condition, CancellationToken token = {});
/// Until this frame has been drawn.
FrameWait EndOfFrame(CancellationToken token = {});

/// The tasks that wait for one step of the frame. Internal to the engine.
class WaitList {
public:
    WaitList() = default;
    WaitList(const WaitList&) = delete;
    ~WaitList();

    void ResumeReady();

private:
    friend class FrameWait;

    std::vector<FrameWait*> waits;
};

/// The engine's two wait lists.
struct WaitLists {
    WaitList afterUpdates, afterDrawing;
};

}  // namespace plinth::inline engine
