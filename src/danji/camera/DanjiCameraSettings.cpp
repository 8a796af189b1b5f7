/*
 * Hands the camera's authored values to a `Fields` visitor, each under its own name and in the
 * order in which the struct declares them.
 */
#include "danji/camera/DanjiCameraSettings.h"

#include "engine/assets/Fields.h"

namespace plinth::danji {

// The strings are the names by which the values are known outside the code, so renaming a member
// alone should leave its string as it is.
void DanjiCameraSettings::Describe(Fields& fields) {
    fields("introPivot", introPivot);
    fields("introInitAngle", introInitAngle);
    fields("introInitHeight", introInitHeight);
    // At the default of 0.4 a second, progress runs from 0 to 1 in 2.5 seconds.
    fields("introSpeed", introSpeed);
    fields("introPositionCurve", introPositionCurve);
    fields("introRotationCurve", introRotationCurve);
    fields("stateChangeSpeed", stateChangeSpeed);
    // With the default of 1.5, a tallest building of 80 m keeps the camera at least 120 m away.
    fields("danjiViewMinRadiusRate", danjiViewMinRadiusRate);
    fields("danjiViewRadiusConstant", danjiViewRadiusConstant);
    fields("danjiViewLimitMaxRadius", danjiViewLimitMaxRadius);
    fields("danjiViewRadiusSensitivity", danjiViewRadiusSensitivity);
    fields("singleTouchElevationSensitivity", singleTouchElevationSensitivity);
    fields("singleTouchPolarSensitivity", singleTouchPolarSensitivity);
    fields("doubleTouchPolarSensitivity", doubleTouchPolarSensitivity);
    fields("danjiViewDragConstant", danjiViewDragConstant);
    fields("danjiViewDragPowValue", danjiViewDragPowValue);
    fields("dongViewDragCurve", dongViewDragCurve);
    fields("dongViewMaxRadius", dongViewMaxRadius);
    // If the innermost distance is 60 m and the farthest 200 m, 0.5 starts the view at 130 m.
    fields("dongViewInitRadiusRate", dongViewInitRadiusRate);
    fields("dongViewRotateSpeed", dongViewRotateSpeed);
    fields("pinchSpeed", pinchSpeed);
    fields("windowFocusFOV", windowFocusFOV);
    fields("windowViewSensitivity", windowViewSensitivity);
    fields("eyeOffset", eyeOffset);
    fields("eyeBackOffset", eyeBackOffset);
    fields("initialEyeOffsetRatio", initialEyeOffsetRatio);
    fields("dongViewToWindowViewFirstCurve", dongViewToWindowViewFirstCurve);
    fields("dongViewToWindowViewSecondCurve", dongViewToWindowViewSecondCurve);
    fields("dongViewToWindowViewThirdCurve", dongViewToWindowViewThirdCurve);
    fields("windowViewToDongViewCurve", windowViewToDongViewCurve);
    fields("hoDetailPlaneFigureRate", hoDetailPlaneFigureRate);
    // Scales with the screen's width: 146 becomes about 195 pixels on a screen 1440 wide.
    fields("hoDetailUpPadding", hoDetailUpPadding);
}

}  // namespace plinth::danji
