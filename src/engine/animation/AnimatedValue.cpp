/*
 * Reads and writes one animated property of an object as a Vec4, so that tracks can treat numbers,
 * flags, colours and vectors alike. An animator reads a value when it enters a state, as the start
 * of a track, and writes the sampled values from then on. Single numbers travel in x, and the
 * setter looks at no other part for them.
 */
#include "engine/animation/AnimatedValue.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Graphic.h"

namespace plinth::inline engine {
namespace {

/// Hundreds of labels may fade at once, and their rectangles know the group without a search through the components.
CanvasGroup& GroupOf(SceneObject& object) {
    // An object without a group gets one here, even when its alpha is only read.
    const auto* rect = object.TryGet<RectTransform>();
    CanvasGroup* group = rect ? rect->roles.group.Get() : nullptr;
    return group ? *group : object.GetOrAddComponent<CanvasGroup>();
}

}  // namespace

Vec4 GetAnimatedValue(SceneObject& object, AnimatedProperty property) {
    using enum AnimatedProperty;
    switch (property) {
    case X: return Vec4(object.Require<RectTransform>().AnchoredPosition().x);
    case Y: return Vec4(object.Require<RectTransform>().AnchoredPosition().y);
    case Width: return Vec4(object.Require<RectTransform>().SizeDelta().x);
    case Height: return Vec4(object.Require<RectTransform>().SizeDelta().y);
    case Scale:
    case ScaleX: return Vec4(object.LocalScale().x);
    case ScaleY: return Vec4(object.LocalScale().y);
    // Taken as a signed angle: 350 degrees reads as -10, so a track from there to 0 turns by 10
    // degrees and not by 350.
    case Rotation: return Vec4(DeltaAngle(0, object.LocalEulerAngles().z));
    case Alpha: return Vec4(GroupOf(object).alpha);
    case Fill: return Vec4(object.Require<Graphic>().FillAmount());
    case Active: return Vec4(object.ActiveSelf());
    case Position: return Vec4(object.LocalPosition(), 0);
    case EulerAngles: return Vec4(object.LocalEulerAngles(), 0);
    case Color: break;
    }
    // Only a colour leaves the switch, as it fills all four parts.
    const auto color = object.Require<Graphic>().GetColor();
    return {color.r, color.g, color.b, color.a};
}

void SetAnimatedValue(SceneObject& object, AnimatedProperty property, Vec4 value) {
    const auto resize = [&](CanvasAxis axis) {
        auto& rect = object.Require<RectTransform>();
        Vec2 size = rect.SizeDelta();
        size[axis] = value.x;
        rect.SetSizeDelta(size);
    };
    // A scale track has no say over depth, so the present z is kept, as is the other axis for
    // ScaleX and ScaleY.
    const Vec3 scale = object.LocalScale();

    using enum AnimatedProperty;
    switch (property) {
    case X: return object.Require<RectTransform>().SetAnchoredX(value.x);
    case Y: return object.Require<RectTransform>().SetAnchoredY(value.x);
    case Width: return resize(AxisX);
    case Height: return resize(AxisY);
    case Scale: return object.SetLocalScale({value.x, value.x, scale.z});
    case ScaleX: return object.SetLocalScale({value.x, scale.y, scale.z});
    case ScaleY: return object.SetLocalScale({scale.x, value.x, scale.z});
    // The other two angles are set to 0; EulerAngles is the property for an object that is tilted.
    case Rotation: return object.SetLocalEulerAngles({0, 0, value.x});
    case Alpha: GroupOf(object).alpha = Clamp01(value.x); return;
    case Color: return object.Require<Graphic>().SetColor({value.r, value.g, value.b, value.a});
    case Fill: return object.Require<Graphic>().SetFillAmount(value.x);
    case Active: return object.SetActive(value.x != 0);
    case Position: return object.SetLocalPosition(Vec3(value));
    case EulerAngles: return object.SetLocalEulerAngles(Vec3(value));
    }
}

}  // namespace plinth::inline engine
