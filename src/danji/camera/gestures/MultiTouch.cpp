/*
 * Sorts the movement of two fingers into pinch, yaw or roll and dispatches the state on every
 * update. Standby gathers the spans of three frames, the fourth decides, and the answer then stays
 * until the finger count is zero. Pinch reads the gap against the one stored at that moment.
 */
#include "danji/camera/gestures/MultiTouch.h"

#include "danji/camera/gestures/Fingers.h"
#include "danji/core/Messages.h"
#include "framework/util/VectorExt.h"

namespace plinth::danji {

namespace {

using enum MultiTouchInputState;

constexpr std::size_t HistoryFrames = 3;
constexpr float RestingPixels = 1;
constexpr float ParallelCosine = 0.96f;

}  // namespace

void MultiTouch::Update() {
    if (fingers.Count() == 0) {
        state = None;
    } else if (state == None) {
        state = Standby;
        history.clear();
    }

    if (state == Standby && fingers.Count() == 2 && fingers.LeastMovement() > RestingPixels)
        Observe();
    Dispatcher::Get<MessageChangeMultiTouchInputState>().Dispatch(state);
}

std::optional<float> MultiTouch::Pinch() const {
    if (state != MultiTouchInputState::Pinch || fingers.Count() != 2)
        return std::nullopt;
    // Halved because both fingers share the change: a gap that shrinks from 300 to 260 pixels
    // gives 20.
    return (startGap - fingers.Gap()) / 2;
}

void MultiTouch::Observe() {
    const Vec2 span = fingers[0].position - fingers[1].position;
    if (history.size() < HistoryFrames) {
        history.push_back(span);
        return;
    }

    state = Classify(span);
    startGap = fingers.Gap();
}

// A per cent of stretch weighs as much as a degree of twist.
MultiTouchInputState MultiTouch::Classify(Vec2 span) const {
    // Fingers that move side by side barely change the span, so this is settled before twist and
    // stretch are compared.
    if (CosSimilarity(fingers[0].deltaPosition, fingers[1].deltaPosition) > ParallelCosine)
        return Yaw;

    float twist = 0;
    for (const Vec2& earlier : history)
        twist += SignedAngle(span, earlier) / HistoryFrames;
    // With earlier lengths of 200 and 204 and a span of 210, the stretch is 100 * 6 / 200 = 3,
    // which beats a mean twist of 2 degrees. A tie goes to Roll.
    const float stretch = 100 * std::abs(Length(history[1]) - Length(span)) / Length(history[0]);
    return stretch > std::abs(twist) ? MultiTouchInputState::Pinch : Roll;
}

}  // namespace plinth::danji
