#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/system/Screen.h"

namespace plinth::inline ui {

/// Fits its rectangle, whose parent should fill the screen, to what notches and system bars leave free.
class SafeArea : public RectComponent {
public:
    /// In pixels.
    const Rect& LastSafeArea() const { return applied.safeArea; }

    void Describe(Fields& fields) override;

    /// With the area in pixels, also once at the start.
    Event<Rect> OnSafeAreaChanged;

private:
    void OnEnable() override;
    void Start() override { OnSafeAreaChanged.Raise(LastSafeArea()); }
    void OnDisable() override { ShowSheets(false); }
    void Update() override { Refresh(); }

    void Refresh();
    void FitSheets(const Rect& area);
    void ShowSheets(bool show);

    bool conformX = true, conformY = true;
    /// Covers the strips above and below with white sheets.
    bool fullScreen = false;
    /// A child that is fitted to the strip above.
    Ref<RectTransform> fitTopSheet;
    Ref<RectTransform> topSheet, bottomSheet;
    ScreenMetrics applied{.size = {}};
};

/// Keeps its rectangle at the height of a safe area's lower edge.
class SetPositionWithSafeArea : public RectComponent {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSafeAreaChanged(const Rect& area) { Transform().SetAnchoredY(area.min.y); }

    Ref<SafeArea> safeArea;
};

}  // namespace plinth::inline ui
