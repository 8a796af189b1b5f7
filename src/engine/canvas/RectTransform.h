#pragma once

#include "engine/canvas/Alignment.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"

namespace plinth::inline engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;

/// The components of an object that take part in drawing and ray casts, kept at hand for the walk over a canvas.
struct CanvasRoles {
    std::vector<Ref<Graphic>> graphics;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> group;
    Ref<Mask> mask;
    /// Makes the whole rectangle touchable while it is enabled.
    Ref<Component> touchArea;
};

/// A rectangle that hangs in its parent's by two anchors, which are shares of that rectangle from its bottom left.
/// The object's position is the pivot: moving the object changes the anchored position, and the other way round.
/// One made by code is a point in the middle of its parent.
class RectTransform final : public Component {
public:
    /// A child of `parent` on the same layer, which fills it.
    static RectTransform& Create(std::string name, SceneObject& parent);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    /// These keep the anchored position and the size delta, so the rectangle moves.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchors(Vec2 both) { SetAnchors(both, both); }
    void SetPivot(Vec2 value);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    /// How much larger it is than the space between its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    /// These give the real size, whatever the anchors.
    void SetSize(Vec2 value) { SetSizeDelta(value - AnchorSpan()); }
    void SetWidth(float width) { SetSizeDelta({width - AnchorSpan().x, sizeDelta.y}); }
    void SetHeight(float height) { SetSizeDelta({sizeDelta.x, height - AnchorSpan().y}); }

    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Fills the parent.
    void Stretch(const Insets& insets = {});

    /// In the object's own coordinates.
    Rect LocalRect() const { return Rect::FromSize(-pivot * size, size); }
    /// The bounds of its corners in x and y. On an overlay canvas the world is the screen, in pixels.
    Rect WorldRect() const;
    /// Null when the parent has none.
    RectTransform* ParentRect() const;

    /// Lays out this rectangle and all below it now, rather than before the next drawing.
    void RebuildLayout();
    /// Has whatever depends on this rectangle's size or content laid out again before the next drawing.
    void InvalidateLayout();

    void Describe(Fields& fields) override;

    Event<> sizeChanged;
    CanvasRoles roles;

private:
    friend class Canvas;
    friend class Layout;
    friend class LayoutGroup;

    void OnFieldsSet() override;
    void OnCreate() override { Refresh(); }
    void OnEnable() override { InvalidateLayout(); }
    void OnDisable() override { InvalidateLayout(); }
    void OnParentChanged(Keep keep) override;

    void ReadAnchor(const FieldValue& value);
    void ReadInsets(const Insets& insets);
    Rect ParentArea() const;
    Vec2 AnchorSpan() const { return ParentArea().Size() * (anchorMax - anchorMin); }
    Vec2 AnchorPoint(const Rect& area) const;
    /// Takes in any move of the object, and places the rectangle again.
    void Refresh() { SetAnchoredPosition(AnchoredPosition()); }
    void Place();
    void Impose(std::optional<Vec2> screenSize);
    void RefreshChildren();

    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    Vec2 anchoredPosition, sizeDelta;
    /// Whether the template or code gave a width and a height; layout groups keep those.
    glm::bvec2 fixed{false};
    /// The screen's size, while this is the top of an overlay canvas.
    std::optional<Vec2> imposedSize;

    /// As of the last `Place`. A local position other than `placedAt` means that the object has been moved since.
    Vec2 size, anchorPoint, placedAt;
    bool placed = false, anchorsGiven = false, layoutQueued = false;
};

/// A component that needs a rectangle, and adds one to an object without.
class RectComponent : public Component {
public:
    RectTransform& Transform() const;

protected:
    void OnFieldsSet() override { Transform(); }

private:
    mutable Ref<RectTransform> transform;
};

}  // namespace plinth::inline engine
