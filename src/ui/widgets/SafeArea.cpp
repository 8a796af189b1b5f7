/*
 * Turns the screen's safe area into the anchors of a rectangle and places sheets over the strips
 * above and below it. Refresh runs on enabling and in each Update, but goes on only when the
 * screen's size or safe area differs from what was last applied. It then sets the anchors, fits
 * the sheets and raises the event, in that order. SetPositionWithSafeArea listens to that event
 * while enabled and follows the lower edge.
 */
#include "ui/widgets/SafeArea.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/graphics/Panel.h"
#include "ui/helpers/UiHelper.h"

namespace plinth::inline ui {
namespace {

// Insets are pixels and sheets are canvas units; twice the inset is enough down to a scale of a half.
constexpr float SheetOversize = 2;

RectTransform& MakeSheet(std::string name, SceneObject& parent) {
    RectTransform& sheet = RectTransform::Create(std::move(name), parent);
    sheet.Object().AddComponent<Panel>();
    return sheet;
}

/// Hangs the sheet from the height `y` above the parent's top (edge 1) or bottom (edge 0).
void Hang(RectTransform& sheet, float edge, float y, Vec2 size) {
    sheet.SetAnchors({0.5f, edge});
    sheet.SetPivot({0.5f, 1});
    sheet.SetSizeDelta(size);
    sheet.SetAnchoredPosition({0, y});
}

}  // namespace

void SafeArea::Describe(Fields& fields) {
    fields("conformX", conformX);
    fields("conformY", conformY);
    fields("fullScreen", fullScreen);
    fields("fitTopSheet", fitTopSheet);
}

// Refresh comes first because it may create the sheets. They are shown even when it returns early,
// since disabling has hidden them.
void SafeArea::OnEnable() {
    Refresh();
    ShowSheets(true);
}

void SafeArea::Refresh() {
    const ScreenMetrics& screen = Screen::Metrics();
    if (screen.size == applied.size && screen.safeArea == applied.safeArea)
        return;
    // Stored before the event is raised, so a listener that asks LastSafeArea gets the new value.
    // That value is the screen's own area, without the widening below.
    applied = screen;

    const Vec2 size = screen.size;
    Rect area = screen.safeArea;
    for (const CanvasAxis axis : {AxisX, AxisY}) {
        // An axis that is not conformed to spans the whole screen, which makes its anchors 0 and 1
        // and its insets 0.
        if (!(axis == AxisX ? conformX : conformY)) {
            area.min[axis] = 0;
            area.max[axis] = size[axis];
        }
    }
    // Anchors are fractions of the parent: an area from 120 to 2280 on a height of 2400 gives 0.05
    // and 0.95. An empty screen would divide by zero, so the anchors then stay as they were.
    if (size.x > 0 && size.y > 0 && area.min.x >= 0 && area.min.y >= 0 && area.max.x >= 0 && area.max.y >= 0)
        Transform().SetAnchors(area.min / size, area.max / size);

    FitSheets(area);
    OnSafeAreaChanged.Raise(area);
}

void SafeArea::FitSheets(const Rect& area) {
    const auto scaler = Object().GetComponentInParent<CanvasScaler>();
    if (!scaler)
        return;

    const float width = Screen::Size().x / scaler->FactorFor(Screen::Size());
    const float topInset = Screen::Size().y - area.max.y;
    if (fullScreen) {
        // Made on the first fit that needs them, as children of this object, and only moved and
        // resized after that.
        if (!topSheet) {
            topSheet = MakeSheet("TopSheet", Object());
            bottomSheet = MakeSheet("BottomSheet", Object());
        }
        // The pivot is the sheet's top, so raising it by its own height rests its lower edge on
        // this rectangle's top. The bottom sheet needs no raising, as it hangs down from the lower
        // edge.
        Hang(*topSheet, 1, SheetOversize * topInset, {width, SheetOversize * topInset});
        Hang(*bottomSheet, 0, 0, {width, SheetOversize * area.min.y});
    }
    if (fitTopSheet) {
        const float height = topInset * UiHelper::ScreenDpiRatio();
        Hang(*fitTopSheet, 1, height, {width, height});
    }
}

void SafeArea::ShowSheets(bool show) {
    for (const Ref<RectTransform>& sheet : {topSheet, bottomSheet, fitTopSheet})
        if (sheet)
            sheet->Object().SetActive(show);
}

void SetPositionWithSafeArea::Describe(Fields& fields) {
    fields("safeArea", safeArea);
}

void SetPositionWithSafeArea::OnEnable() {
    safeArea->OnSafeAreaChanged.Add(this, &SetPositionWithSafeArea::OnSafeAreaChanged);
}

void SetPositionWithSafeArea::OnDisable() {
    // The safe area may already be gone by now, so the reference is tested before the listener is
    // removed.
    if (safeArea)
        safeArea->OnSafeAreaChanged.RemoveAll(this);
}

}  // namespace plinth::inline ui
