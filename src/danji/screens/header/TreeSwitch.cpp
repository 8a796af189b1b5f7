/*
 * Offers the tree button in two settings and swaps its two faces, one to hide the trees and one to
 * show them. A change of camera state re-parents and places the button at once. Inside a unit it
 * stays back until Do, once the camera has settled, has asked the views whether trees can be seen.
 * The ground holds the real tree state, so UpdateButtons reads it anew after each change.
 */
#include "danji/screens/header/TreeSwitch.h"

#include "danji/camera/IDanjiCameraController.h"
#include "danji/core/LoadedDanji.h"
#include "danji/environment/DanjiGround.h"
#include "danji/scene/UnitViews.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "ui/core/ScreenUI.h"

namespace plinth::danji {

namespace {

using enum DanjiCameraState;

constexpr float DanjiViewY = -180;
constexpr SideButton::Places WindowViewPlaces{.underAgentCard = -910, .alone = -590};

}  // namespace

TreeSwitch::TreeSwitch(const DanjiServices& services, const UnitViews& views,
                       std::function<DanjiCameraState()> lastView, ScreenUI& header)
    : services(services),
      views(views),
      lastView(std::move(lastView)),
      header(header),
      rect(header.Object().Require<RectTransform>("sys_tree_buttons")),
      animator(rect->Object().Require<Animator>()),
      side(services, *rect, WindowViewPlaces) {
    for (const char* name : {"hide_tree_btn", "show_tree_btn"})
        header.AddButtonClickEvent(name, [this] { Toggle(); });
}

void TreeSwitch::Do() {
    if (services.camera->IsStateChanging() || lastView() != WindowView)
        return;

    // While the views cannot check, the flag is set again, so the next moment they can brings
    // exactly one fresh check.
    if (!views.CanCheckNearedWindow()) {
        checkIsDue = true;
    } else if (std::exchange(checkIsDue, false)) {
        const bool treesInSight = views.CheckToggleTreeButtonVisibility();
        UpdateButtons();
        // The animator is triggered only when the answer differs from the last one, so a repeated
        // result does not replay the animation.
        if (std::exchange(shownInUnit, treesInSight) != treesInSight)
            animator->SetTrigger(treesInSight ? "appear2" : "disappear");
    }
}

void TreeSwitch::OnChangeCameraBeginState(DanjiCameraState previous, DanjiCameraState next) {
    if (next == WindowView)
        EnterWindowView();
    else if (next == DanjiView)
        EnterDanjiView();
    else if (previous == DanjiView || previous == WindowView)
        animator->SetTrigger("disappear");
}

void TreeSwitch::EnterDanjiView() {
    rect->Object().SetActive(services.danji.HasLowFloorDong());
    MoveUnder("sys_info_area");
    rect->SetAnchoredY(DanjiViewY);
    animator->SetTrigger("appear");
    UpdateButtons();
}

void TreeSwitch::EnterWindowView() {
    rect->Object().SetActive(true);
    MoveUnder("Panel");
    side.Place();
    // EnterWindowView starts from "not shown", so a first check that finds trees triggers
    // "appear2", and one that finds none triggers nothing.
    shownInUnit = false;
    checkIsDue = true;
    UpdateButtons();
}

void TreeSwitch::MoveUnder(std::string_view parentName) {
    // The anchored position is read before the move and written back after it, so the same numbers
    // hold under the new parent.
    const Vec2 position = rect->AnchoredPosition();
    rect->Object().SetParent(header.Object().Require(parentName), Keep::Local);
    rect->SetAnchoredPosition(position);
}

void TreeSwitch::Toggle() {
    services.ground->ShowTrees(!services.ground->VisibleTree());
    UpdateButtons();
}

void TreeSwitch::UpdateButtons() {
    header.SetActive("hide_tree_btn", services.ground->VisibleTree());
    header.SetActive("show_tree_btn", !services.ground->VisibleTree());
}

}  // namespace plinth::danji
