/*
 * Reduces drags, coasting and the scrollbar to one number, the offset, and places the content by
 * it. A drag sets the offset straight from the finger; after release `LateUpdate` goes on with the
 * speed measured during the drag, and springs the content back from beyond its ends. `velocity` is
 * the content's, so `Sign` turns it into the offset's direction and back.
 */
#include "engine/canvas/widgets/ScrollView.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/widgets/Scrollbar.h"
#include "engine/system/Time.h"

namespace plinth::inline engine {
namespace {

// The share of its speed that coasting content keeps after a second.
constexpr float Glide = 0.135f;
constexpr float SpringSeconds = 0.08f;
// The finger's speed is averaged over about this long.
constexpr float SpeedMemorySeconds = 0.05f;
// Slower than this in units a second, and nearer than this to an end, the content is at rest.
constexpr float RestSpeed = 10, RestDistance = 0.5f;
constexpr float OverscrollResistance = 0.55f;

/// How far content follows a finger that has gone `excess` beyond its end: ever less, and never out of the view.
float Overscroll(float excess, float viewLength) {
    // In a view of 400, an excess of 100 gives a pull of 55 and moves the content by 55 * 400 /
    // 455, about 48.
    const float pull = std::abs(excess) * OverscrollResistance;
    return excess == 0 ? 0 : std::copysign(pull * viewLength / (pull + viewLength), excess);
}

}  // namespace

void ScrollView::OnCreate() {
    Transform().roles.touchArea = this;
    if (scrollbar)
        scrollbar->valueChanged.Add(this, &ScrollView::SetNormalizedPosition);
}

void ScrollView::OnDisable() {
    grip.reset();
    StopMovement();
}

RectTransform& ScrollView::Viewport() const {
    RectTransform* parent = content->ParentRect();
    return parent ? *parent : Transform();
}

float ScrollView::Range() const {
    return std::max(0.f, (content->Size() - Viewport().Size())[Direction()]);
}

float ScrollView::Offset() const {
    const Vec2 origin = content->Object().LocalPosition();
    const Rect inner = content->LocalRect(), view = Viewport().LocalRect();
    return horizontal ? view.min.x - (origin.x + inner.min.x) : origin.y + inner.max.y - view.max.y;
}

void ScrollView::SetOffset(float offset) {
    Vec2 position = content->AnchoredPosition();
    // Moving by the difference works whatever origin the anchors and pivot give the anchored
    // position.
    position[Direction()] += Sign() * (offset - Offset());
    content->SetAnchoredPosition(position);
}

float ScrollView::NormalizedPosition() const {
    const float share = InverseLerp(0, Range(), Offset());
    return horizontal ? share : 1 - share;
}

void ScrollView::SetNormalizedPosition(float position) {
    StopMovement();
    SetOffset(Range() * Clamp01(horizontal ? position : 1 - position));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The finger's place before this event's movement is used, so that the first step isn't lost.
    // At offset 100 with the finger at x = 30, a horizontal grip is 130; at x = 10 `OnDrag` then
    // wants 120.
    if (const auto point = ScreenToLocal(event.position - event.delta, Viewport()); point && IsActiveAndEnabled())
        grip = Offset() - Sign() * (*point)[Direction()];
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = ScreenToLocal(event.position, Viewport());
    if (!grip || !point || Range() == 0)
        return;

    const float wanted = *grip + Sign() * (*point)[Direction()];
    const float allowed = Clamp(wanted, 0, Range());
    SetOffset(allowed + Overscroll(wanted - allowed, Viewport().Size()[Direction()]));
}

void ScrollView::Coast(float deltaTime) {
    const float offset = Offset(), allowed = Clamp(offset, 0, Range());
    float speed = Sign() * velocity;
    if (std::abs(offset - allowed) > RestDistance) {
        SetOffset(SmoothDamp(offset, allowed, speed, SpringSeconds, deltaTime));
    } else if (std::abs(speed) > RestSpeed) {
        // The power makes the loss independent of the frame rate: 1000 units a second fall to 135
        // after a second, in however many frames.
        speed *= std::pow(Glide, deltaTime);
        SetOffset(offset + speed * deltaTime);
    } else {
        speed = 0;
        SetOffset(allowed);
    }
    velocity = Sign() * speed;
}

void ScrollView::LateUpdate() {
    const float deltaTime = Time::UnscaledDelta();
    if (!content || deltaTime <= 0)
        return;

    // A new sample counts by the frame's share of the memory, a third at 60 frames a second, so
    // one uneven frame doesn't decide the speed at release.
    if (grip)
        velocity = Lerp(velocity, Sign() * (Offset() - lastOffset) / deltaTime, deltaTime / SpeedMemorySeconds);
    else
        Coast(deltaTime);
    lastOffset = Offset();

    if (scrollbar) {
        const float view = Viewport().Size()[Direction()];
        scrollbar->Object().SetActive(Range() > 0);
        // `Show` raises no event, so this can't return through `SetNormalizedPosition` and stop
        // the coasting. A view of 400 with a range of 600 gives a handle of 0.4.
        scrollbar->Show(NormalizedPosition(), Range() > 0 ? view / (view + Range()) : 1);
    }
}

void ScrollView::Describe(Fields& fields) {
    fields("content", content);
    fields("scrollbar", scrollbar);
    fields("horizontal", horizontal);
}

}  // namespace plinth::inline engine
