#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/PointerEvent.h"

namespace plinth::inline engine {

class Pager;

/// One of the few copies of a pager's cell template, which show whichever items pass through the pager in turn.
/// By itself it sits one pager's length from its neighbours; a derived cell may look quite different at each position.
class PagerCell : public RectComponent {
public:
    /// The item shown, or -1 before the cell has had one.
    int Index() const { return index; }
    /// From 0 at the left or bottom end of the pager to 1 at the other, 0.5 in the middle. Outside that it is hidden.
    float Position() const { return position; }

protected:
    /// The cell has been given another item.
    virtual void UpdateContent(int /*item*/) {}
    /// Each frame while shown, and whenever it is given an item.
    virtual void UpdatePosition(float where);
    virtual void SetVisible(bool visible);

    /// The pager that made the cell; null in the template.
    Pager* Owner() const { return owner; }

private:
    friend class Pager;

    Pager* owner = nullptr;
    int index = -1;
    /// Of the pager's run of items, which keeps counting past the ends of a loop.
    std::optional<long> slot;
    float position = 0;
};

/// Shows items one at a time, centred, with their neighbours either side, through a fixed set of copies of a cell
/// template that are handed from item to item as they scroll by. It moves by a finger, settling on the nearest item,
/// or by code over a given time, and raises `itemSelected` whenever it comes to rest.
class Pager : public RectComponent, public IPointerHandler, public IDragHandler {
public:
    int ItemCount() const { return itemCount; }
    /// Keeps the place where it can; every cell is given its item again.
    void SetItemCount(int count);
    /// Gives every cell shown its item again, as after a change of the items' data.
    void Refresh();

    /// In items: 0 centres the first, 1.5 lies halfway between the second and the third. Within [0, count - 1]
    /// unless the pager loops, when it may run on in either direction.
    float ScrollPosition() const { return scroll; }
    /// The item nearest the middle, or -1 without items.
    int CurrentIndex() const;
    /// Comes to rest on the item, limited to the items, after `seconds`; a loop takes the shorter way round.
    void ScrollTo(int index, float seconds);
    /// Moves there at once. A place between items then settles on the nearest, or on the later of two as near.
    void JumpTo(float position);
    bool IsMoving() const { return glide.has_value() || grip.has_value(); }

    std::span<const Ref<PagerCell>> Cells() const { return cells; }
    /// Where item `index` (in the pager's run, not limited to the items of a loop) lies between 0 and 1.
    float PositionOf(float index) const { return 0.5f + (index - scroll) * cellInterval; }

    void OnPointerDown(const PointerEvent&) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    void Describe(Fields& fields) override;

    /// The item that the pager has come to rest on.
    Event<int> itemSelected;

    /// How far apart neighbours lie in position; it decides how many are shown at once.
    float cellInterval = 0.5f;
    bool loop = false;
    bool horizontal = true;
    /// Whether a finger's release settles on an item, in `snapSeconds`.
    bool snap = true;
    float snapSeconds = 0.25f;

private:
    /// A move by code, eased out.
    struct Glide {
        float from, to, seconds, elapsed = 0;
    };

    void OnCreate() override;
    void OnDisable() override;
    void Update() override;

    CanvasAxis Direction() const { return horizontal ? AxisX : AxisY; }
    float Length() const { return std::max(1.f, Transform().Size()[Direction()]); }
    /// The item of the pager's run that `position` rests on.
    long Nearest(float position) const;
    float Limit(float position) const;
    int ItemOf(long slot) const;
    void Settle(float target, float seconds);
    void Arrive();
    void PlaceCells(bool refresh = false);

    Ref<PagerCell> cell;
    int itemCount = 0;

    std::vector<Ref<PagerCell>> cells;
    float scroll = 0;
    std::optional<Glide> glide;
    /// While dragged: the scroll position less the finger's place, in items.
    std::optional<float> grip;
    float velocity = 0, lastScroll = 0;
};

}  // namespace plinth::inline engine
