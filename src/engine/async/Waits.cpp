/*
 * Links waiting tasks to the frame loop through two lists, each woken by a call to `ResumeReady`.
 * A list holds raw pointers to waits that it does not own, and `slot` and `waiter` form the link
 * back, so whichever side is destroyed first cuts it.
 */
#include "engine/async/Waits.h"

#include "engine/Engine.h"
#include "engine/system/Time.h"

namespace plinth::inline engine {

namespace {

// Thirty steps of 1/30 s are a second, whichever way their sum was rounded.
constexpr double TimeTolerance = 1e-6;

FrameWait WaitOnClock(double (*now)(), float seconds, CancellationToken token) {
    // The end is fixed when the wait is made, not when it is awaited. Zero or negative `seconds`
    // still take until the next frame, through `WaitUntil`.
    return WaitUntil([now, end = now() + seconds - TimeTolerance] { return now() >= end; }, std::move(token));
}

}  // namespace

FrameWait::FrameWait(WaitList& list, std::uint64_t firstFrame, std::function<bool()> ready, CancellationToken token)
    : list(list), firstFrame(firstFrame), ready(std::move(ready)), token(std::move(token)) {}

FrameWait::~FrameWait() {
    if (waiter)
        list.waits[slot] = nullptr;
}

void FrameWait::await_resume() const {
    token.ThrowIfCancelled();
    if (error)
        std::rethrow_exception(error);
}

void FrameWait::Enlist(detail::TaskState& task) {
    waiter = &task;
    slot = list.waits.size();
    list.waits.push_back(this);
}

// Cancellation is looked at first, so it ends a wait even before `firstFrame`. An exception from
// `ready` is kept for `await_resume`, so it surfaces in the waiting task and not in the loop over
// the list.
bool FrameWait::IsOver(std::uint64_t frame) {
    try {
        return token.IsCancelled() || (frame >= firstFrame && (!ready || ready()));
    } catch (...) {
        error = std::current_exception();
        return true;
    }
}

FrameWait NextFrame(CancellationToken token) {
    return WaitFrames(1, std::move(token));
}

FrameWait WaitFrames(int count, CancellationToken token) {
    // Called in frame 10, a count of 3 gives frame 13, while 1, 0 and negative counts all give 11.
    return {Service<WaitLists>().afterUpdates, Time::Frame() + std::max(count, 1), {}, std::move(token)};
}

FrameWait Delay(float seconds, CancellationToken token) {
    return WaitOnClock(Time::Now, seconds, std::move(token));
}

FrameWait DelayUnscaled(float seconds, CancellationToken token) {
    return WaitOnClock(Time::Unscaled, seconds, std::move(token));
}

FrameWait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return {Service<WaitLists>().afterUpdates, Time::Frame() + 1, std::move(condition), std::move(token)};
}

FrameWait EndOfFrame(CancellationToken token) {
    return {Service<WaitLists>().afterDrawing, 0, {}, std::move(token)};
}

WaitList::~WaitList() {
    for (FrameWait* wait : waits)
        if (wait)
            wait->waiter = nullptr;
}

// The count is taken once, so waits added by resumed tasks are left for the next call. Both links
// are cut before `Resume`, which may destroy the wait. Entries are only nulled during the loop,
// which keeps every `slot` valid; they are closed up and renumbered afterwards.
void WaitList::ResumeReady() {
    const std::uint64_t frame = Time::Frame();
    for (std::size_t i = 0, count = waits.size(); i < count; ++i)
        if (waits[i] && waits[i]->IsOver(frame))
            std::exchange(std::exchange(waits[i], nullptr)->waiter, nullptr)->Resume();

    std::erase(waits, nullptr);
    for (std::size_t i = 0; i < waits.size(); ++i)
        waits[i]->slot = i;
}

}  // namespace plinth::inline engine
