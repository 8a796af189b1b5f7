#include "engine/canvas/widgets/Pager.h"

#include "engine/assets/AssetSource.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/system/Time.h"

namespace plinth::inline engine {
namespace {

// A release projects the finger's speed this far ahead, so that a flick turns to the next item.
constexpr float FlingSeconds = 0.12f;
// The finger's speed is averaged over about this long.
constexpr float SpeedMemorySeconds = 0.05f;
// Cells this near the ends still count as shown, so that one resting exactly at an end does not flicker.
constexpr float EdgeTolerance = 1e-4f;

float EaseOut(float t) {
    const float rest = 1 - Clamp01(t);
    return 1 - rest * rest * rest;
}

}  // namespace

void PagerCell::UpdatePosition(float where) {
    if (const Pager* pager = Owner()) {
        const CanvasAxis axis = pager->horizontal ? AxisX : AxisY;
        Vec2 at = Transform().AnchoredPosition();
        at[axis] = (where - 0.5f) / pager->cellInterval * pager->Transform().Size()[axis];
        Transform().SetAnchoredPosition(at);
    }
}

void PagerCell::SetVisible(bool visible) {
    Object().SetActive(visible);
}

void Pager::OnCreate() {
    Transform().roles.touchArea = this;
    if (!(cellInterval > 0) || !std::isfinite(cellInterval))
        throw AssetError(fmt::format("{}: a pager's cellInterval must be above 0", Object().Path()));
    if (!cell)
        return;

    // Enough for every item whose position lies within [0, 1] at any one time.
    const int count = int(std::ceil(1 / cellInterval)) + 1;
    cell->Object().SetActive(false);
    cells.reserve(count);
    for (int made = 0; made < count; ++made) {
        PagerCell& copy = Instantiate(*cell, cell->Object().Parent());
        copy.Object().SetName(fmt::format("{}{}", cell->Object().Name(), made));
        copy.owner = this;
        copy.SetVisible(false);
        cells.emplace_back(copy);
    }
    scroll = lastScroll = Limit(scroll);
    PlaceCells(true);
}

// A move that is cut short ends where it was going, without a word: nobody is looking.
void Pager::OnDisable() {
    grip.reset();
    if (glide)
        scroll = lastScroll = glide->to;
    glide.reset();
}

void Pager::SetItemCount(int count) {
    if (count < 0)
        throw std::invalid_argument(fmt::format("A pager cannot have {} items", count));
    itemCount = count;
    scroll = Limit(scroll);
    PlaceCells(true);
}

void Pager::Refresh() {
    PlaceCells(true);
}

int Pager::CurrentIndex() const {
    return itemCount == 0 ? -1 : ItemOf(Nearest(scroll));
}

long Pager::Nearest(float position) const {
    return long(std::floor(Limit(position) + 0.5f));
}

float Pager::Limit(float position) const {
    if (!std::isfinite(position))
        return 0;
    return loop ? position : Clamp(position, 0, float(std::max(0, itemCount - 1)));
}

int Pager::ItemOf(long slot) const {
    const long count = std::max(1, itemCount);
    return int(((slot % count) + count) % count);
}

void Pager::ScrollTo(int index, float seconds) {
    if (itemCount == 0)
        return;
    float target = float(std::clamp(index, 0, itemCount - 1));
    if (loop) {
        const float count = float(itemCount);
        float ahead = std::fmod(target - scroll, count);
        ahead += ahead < -count / 2 ? count : ahead >= count / 2 ? -count : 0;
        target = std::round(scroll + ahead);
    }
    grip.reset();
    Settle(target, seconds);
}

void Pager::JumpTo(float position) {
    grip.reset();
    glide.reset();
    scroll = lastScroll = Limit(position);
    PlaceCells();
    if (float(Nearest(scroll)) == scroll)
        Arrive();
    else
        Settle(float(Nearest(scroll)), snap ? snapSeconds : 0);
}

void Pager::Settle(float target, float seconds) {
    glide = Glide{scroll, target, std::max(0.f, seconds)};
    if (glide->seconds == 0)
        Arrive();
}

void Pager::Arrive() {
    const float target = glide ? glide->to : scroll;
    glide.reset();
    // A loop returns to its first round, so that positions keep their precision however far it has turned.
    const long shift = loop && itemCount > 0 ? Nearest(target) - ItemOf(Nearest(target)) : 0;
    scroll = lastScroll = target - float(shift);
    for (const Ref<PagerCell>& each : cells) {
        if (each->slot)
            *each->slot -= shift;
    }
    PlaceCells();
    if (itemCount > 0)
        itemSelected.Raise(ItemOf(Nearest(scroll)));
}

void Pager::OnPointerDown(const PointerEvent&) {
    // A finger stops a move by code where it is, as it would catch a turning wheel.
    if (glide && glide->seconds > 0) {
        glide.reset();
        Settle(float(Nearest(scroll)), snap ? snapSeconds : 0);
    }
}

void Pager::OnBeginDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = ScreenToLocal(event.position - event.delta, Transform());
    if (!point || !IsActiveAndEnabled() || itemCount == 0)
        return;
    glide.reset();
    grip = scroll + (*point)[Direction()] / Length();
    velocity = 0;
}

void Pager::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = ScreenToLocal(event.position, Transform());
    if (!grip || !point)
        return;
    scroll = Limit(*grip - (*point)[Direction()] / Length());
    PlaceCells();
}

void Pager::OnEndDrag(const PointerEvent&) {
    if (!std::exchange(grip, std::nullopt))
        return;
    if (snap)
        Settle(float(Nearest(scroll + velocity * FlingSeconds)), snapSeconds);
}

void Pager::Update() {
    const float deltaTime = Time::UnscaledDelta();
    if (grip && deltaTime > 0)
        velocity = Lerp(velocity, (scroll - lastScroll) / deltaTime, Clamp01(deltaTime / SpeedMemorySeconds));
    lastScroll = scroll;

    if (glide) {
        glide->elapsed += deltaTime;
        if (glide->elapsed >= glide->seconds) {
            Arrive();
            return;
        }
        scroll = Lerp(glide->from, glide->to, EaseOut(glide->elapsed / glide->seconds));
    }
    PlaceCells();
}

// Each item of the run has a cell of its own while it is in view: the one whose number it leaves when divided by the
// number of cells. So a cell keeps its item for as long as the item stays in view.
void Pager::PlaceCells(bool refresh) {
    const long count = long(cells.size());
    if (count == 0)
        return;

    const float reach = 0.5f / cellInterval + EdgeTolerance;
    long first = long(std::ceil(scroll - reach)), last = long(std::floor(scroll + reach));
    if (!loop) {
        first = std::max(first, 0L);
        last = std::min(last, long(itemCount) - 1);
    }
    if (itemCount == 0)
        last = first - 1;

    for (long slot = first; slot <= last && slot < first + count; ++slot) {
        PagerCell& shown = *cells[std::size_t(((slot % count) + count) % count)];
        const bool arrived = shown.slot != slot;
        shown.slot = slot;
        shown.position = PositionOf(float(slot));
        if (arrived)
            shown.SetVisible(true);
        if (arrived || refresh) {
            shown.index = ItemOf(slot);
            shown.UpdateContent(shown.index);
        }
        shown.UpdatePosition(shown.position);
    }
    for (const Ref<PagerCell>& unused : cells) {
        if (unused->slot && (*unused->slot < first || *unused->slot > last)) {
            unused->slot.reset();
            unused->SetVisible(false);
        }
    }
}

void Pager::Describe(Fields& fields) {
    fields("cell", cell);
    fields("itemCount", itemCount);
    fields("cellInterval", cellInterval);
    fields("loop", loop);
    fields("horizontal", horizontal);
    fields("snap", snap);
    fields("snapSeconds", snapSeconds);
}

}  // namespace plinth::inline engine
