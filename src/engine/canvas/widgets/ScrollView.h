#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/PointerEvent.h"

namespace plinth::inline engine {

class Scrollbar;

/// Moves its content within the content's parent along one axis, with inertia and springy ends. Give that parent a
/// `Mask`. Others may pass their drags to it.
class ScrollView : public RectComponent, public IPointerHandler, public IDragHandler {
public:
    RectTransform& Content() const { return *content; }

    /// 0 shows the bottom or left end of the content, and 1 the top or right end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// Of the content, in units a second.
    Vec2 Velocity() const { return horizontal ? Vec2(velocity, 0) : Vec2(0, velocity); }
    void StopMovement() { velocity = 0; }

    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { grip.reset(); }
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

    CanvasAxis Direction() const { return horizontal ? AxisX : AxisY; }
    RectTransform& Viewport() const;
    /// How much longer the content is than the viewport.
    float Range() const;
    /// How far the content has been scrolled from its top or left end; from 0 to `Range` at rest.
    float Offset() const;
    void SetOffset(float offset);
    /// The way that the content moves as the offset grows.
    float Sign() const { return horizontal ? -1 : 1; }
    void Coast(float deltaTime);

    Ref<RectTransform> content;
    Ref<Scrollbar> scrollbar;
    bool horizontal = false;

    float velocity = 0;
    float lastOffset = 0;
    /// While dragged: the offset less the finger's place.
    std::optional<float> grip;
};

}  // namespace plinth::inline engine
