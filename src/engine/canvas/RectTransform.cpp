/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a size for the
 * object. The setters lead to Place, which computes both from the parent's area and, when the size
 * differs, goes on to the children, the layout and the sizeChanged event. The anchorPoint and
 * placedAt of the last Place let AnchoredPosition notice that the object itself was moved. The
 * readers in Describe just store what a template gives; OnFieldsSet then puts it into effect.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/draw/MaskClip.h"
#include "engine/canvas/layout/Layout.h"

namespace plinth::inline engine {

RectTransform& RectTransform::Create(std::string name, SceneObject& parent) {
    SceneObject& object = SceneObject::Create(std::move(name), parent);
    object.SetLayer(parent.Layer());
    auto& rect = object.AddComponent<RectTransform>();
    rect.Stretch();
    return rect;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vec2 value) {
    if (std::exchange(pivot, value) == value)
        return;
    Refresh();
    // Place stops early when the size is unchanged, but the children's area starts at -pivot *
    // size and so has moved.
    RefreshChildren();
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 local = Object().LocalPosition();
    // After a Place with its anchor point at 100, an object moved to 130 reads as 30. Under an
    // imposed size the position does not come from the anchors, so the stored value stands.
    return local == placedAt || imposedSize ? anchoredPosition : local - anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    anchoredPosition = value;
    Place();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    fixed = fixed || glm::notEqual(sizeDelta, value);
    sizeDelta = value;
    Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::Stretch(const Insets& insets) {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

Rect RectTransform::WorldRect() const {
    return Transformed(LocalRect(), Object().LocalToWorld());
}

RectTransform* RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = Object().Parent();
    return parent ? parent->TryGet<RectTransform>() : nullptr;
}

void RectTransform::RebuildLayout() {
    Layout::RebuildTree(*this);
}

void RectTransform::InvalidateLayout() {
    Layout::Invalidate(*this);
}

Rect RectTransform::ParentArea() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->LocalRect() : Rect();
}

Vec2 RectTransform::AnchorPoint(const Rect& area) const {
    return area.min + area.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Place() {
    const Rect area = ParentArea();
    anchorPoint = AnchorPoint(area);
    // An imposed size ignores the anchors: the pivot is set so that the scaled rectangle, if not
    // rotated, has its bottom left corner on the parent's origin.
    placedAt = imposedSize ? *imposedSize * pivot * Vec2(Object().LocalScale()) : anchorPoint + anchoredPosition;
    Object().SetLocalPosition(Vec3(placedAt, Object().LocalPosition().z));
    placed = true;

    const Vec2 newSize = imposedSize.value_or(area.Size() * (anchorMax - anchorMin) + sizeDelta);
    // An unchanged size ends the walk down the tree here. Children are placed before listeners
    // hear of the new size.
    if (std::exchange(size, newSize) == newSize)
        return;
    RefreshChildren();
    InvalidateLayout();
    sizeChanged.Raise();
}

void RectTransform::Impose(std::optional<Vec2> screenSize) {
    imposedSize = screenSize;
    Place();
}

void RectTransform::RefreshChildren() {
    for (int i = 0; i < Object().ChildCount(); ++i)
        if (auto* child = Object().Child(i).TryGet<RectTransform>(); child && child->placed)
            child->Refresh();
}

void RectTransform::OnParentChanged(Keep keep) {
    // The anchored position is derived anew from where the object stands in its new parent;
    // otherwise it is kept, and the object moves.
    if (keep == Keep::World && !imposedSize)
        SetAnchoredPosition(Vec2(Object().LocalPosition()) - AnchorPoint(ParentArea()));
    else
        Refresh();
}

void RectTransform::OnFieldsSet() {
    if (placed)
        return;

    // Without an anchor or a size in the template the rectangle fills its parent, unlike one made
    // by code.
    if (!anchorsGiven) {
        anchorMin = Vec2(0);
        anchorMax = Vec2(1);
    }
    Refresh();
    for (int i = 0; i < Object().ChildCount(); ++i)
        Object().Child(i).GetOrAddComponent<RectTransform>();
}

void RectTransform::ReadAnchor(const FieldValue& value) {
    anchorsGiven = true;
    if (value.IsList()) {
        const auto shares = value.As<Vec4>();
        anchorMin = {shares.x, shares.y};
        anchorMax = {shares.z, shares.w};
        return;
    }

    constexpr std::string_view Bar = "Bar";
    const std::string_view name = value.Text();
    const bool fills = name == "fill", bar = name.ends_with(Bar);
    const auto place = fills ? Alignment::Center : ParseEnum<Alignment>(name.substr(0, name.size() - bar * Bar.size()));
    if (!place)
        value.Fail("this is not an anchor");

    // A bar spans one axis: shares (0.5, 1) stretch along x, from (0, 1) to (1, 1), while (0, 0.5)
    // stretch along y. A fill spans both, with its pivot in the middle.
    anchorMin = anchorMax = pivot = ShareOf(*place);
    const CanvasAxis along = pivot.x == 0.5f ? AxisX : AxisY;
    for (CanvasAxis axis : {AxisX, AxisY}) {
        if (fills || (bar && axis == along)) {
            anchorMin[axis] = 0;
            anchorMax[axis] = 1;
        }
    }
}

void RectTransform::ReadInsets(const Insets& insets) {
    const Vec2 low(insets.left, insets.bottom), high(insets.right, insets.top);
    for (CanvasAxis axis : {AxisX, AxisY}) {
        // Insets of 10 and 30 with pivot 0.5 shrink a spanning axis by 40 and shift it by -10, so
        // a parent 200 wide is filled from 10 to 170. Between equal anchors the size stays and the
        // insets just push: by 10 at pivot 0, by -30 at pivot 1.
        if (!anchorsGiven || anchorMin[axis] != anchorMax[axis])
            sizeDelta[axis] = -insets.Total()[axis];
        anchoredPosition[axis] += Lerp(low[axis], -high[axis], pivot[axis]);
    }
}

void RectTransform::Describe(Fields& fields) {
    const auto readSize = [this](CanvasAxis axis, float length) {
        sizeDelta[axis] = length;
        // A length of 0 clears the mark, which leaves the axis to layout groups.
        fixed[axis] = length != 0;
        anchorsGiven = true;
    };
    fields.ReadOnly("anchor", [this](const FieldValue& value) { ReadAnchor(value); });
    fields("pivot", pivot);
    fields.ReadOnly("size", [=](const FieldValue& value) {
        for (CanvasAxis axis : {AxisX, AxisY})
            readSize(axis, value.As<Vec2>()[axis]);
    });
    fields.ReadOnly("width", [=](const FieldValue& value) { readSize(AxisX, value.As<float>()); });
    fields.ReadOnly("height", [=](const FieldValue& value) { readSize(AxisY, value.As<float>()); });
    fields("at", anchoredPosition);
    fields.ReadOnly("inset", [this](const FieldValue& value) { ReadInsets(value.As<Insets>()); });

    for (Vec2* state : {&anchorMin, &anchorMax, &sizeDelta, &size, &anchorPoint, &placedAt})
        fields.CopyOnly(*state);
    fields.CopyOnly(fixed);
    // A copy that arrives placed returns early from OnFieldsSet and so keeps its copied anchors.
    fields.CopyOnly(placed);
}

RectTransform& RectComponent::Transform() const {
    if (!transform)
        transform = Object().GetOrAddComponent<RectTransform>();
    return *transform;
}

}  // namespace plinth::inline engine
