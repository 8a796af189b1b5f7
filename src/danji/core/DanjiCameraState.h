#pragma once

#include <array>

namespace plinth::danji {

/// What the complex camera shows. It is the scene's shared state: nearly everything switches on it.
enum class DanjiCameraState {
    None,
    IntroView,        ///< The fly-in over the complex.
    IntroDongHoView,  ///< A start straight into a building or unit.
    DanjiView,        ///< The whole complex.
    DongView,         ///< One building.
    DanjiViewScreenShot,
    DongViewScreenShot,
    HoDetail,    ///< A unit's floor plan.
    WindowView,  ///< Inside a unit.
    Delay,
};

constexpr auto EnumNames(DanjiCameraState) {
    return std::array{"None",
                      "IntroView",
                      "IntroDongHoView",
                      "DanjiView",
                      "DongView",
                      "DanjiViewScreenShot",
                      "DongViewScreenShot",
                      "HoDetail",
                      "WindowView",
                      "Delay"};
}

/// The axis that a drag in the building view has settled on.
enum class DongViewInputState { None, Horizontal, Vertical };

/// What two fingers are doing, outside the complex view.
enum class MultiTouchInputState { None, Standby, Pinch, Yaw, Roll };

}  // namespace plinth::danji
