#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"

namespace plinth::inline engine {
class Fields;
}

namespace plinth::danji {

/// The vertical field of view of every view but the one inside a unit, in degrees.
constexpr float DefaultFieldOfView = 26.99147f;

/// What the scene authors of the complex camera. Lengths are metres, and angles degrees unless said otherwise.
struct DanjiCameraSettings {
    void Describe(Fields& fields);

    // The fly-in
    /// What the opening view looks at, seen from above.
    Vec2 introPivot{0, 100};
    float introInitAngle = 50;
    float introInitHeight = 200;
    /// Progress per second.
    float introSpeed = 0.4f;
    Curve introPositionCurve = Curve::Linear(0, 0, 1, 1);
    Curve introRotationCurve = Curve::Linear(0, 0, 1, 1);

    /// How much each second of a change of view adds to the share of the way that a frame covers.
    float stateChangeSpeed = 0.1f;

    // The whole complex
    /// The nearest distance, in heights of the tallest building.
    float danjiViewMinRadiusRate = 1.5f;
    /// The farthest distance is this times the logarithm of that height, up to the limit.
    float danjiViewRadiusConstant = 240;
    float danjiViewLimitMaxRadius = 400;
    /// Metres per pixel of a pinch.
    float danjiViewRadiusSensitivity = 1;
    /// Radians per frame in which the finger moves.
    float singleTouchElevationSensitivity = 0.06f;
    float singleTouchPolarSensitivity = 0.06f;
    float doubleTouchPolarSensitivity = 1;
    /// A glide's length, how it falls as the view steepens, and its strength by the squared speed of the release.
    float danjiViewDragConstant = 120;
    float danjiViewDragPowValue = -0.32f;
    Curve dongViewDragCurve = Curve::Linear(0, 0, 1, 1);

    // One building
    float dongViewMaxRadius = 200;
    /// Where the view starts between its innermost and its farthest distance.
    float dongViewInitRadiusRate = 0.5f;
    float dongViewRotateSpeed = 1;
    float pinchSpeed = 1;

    // Inside a unit
    float windowFocusFOV = 85;
    float windowViewSensitivity = 2;
    Vec3 eyeOffset;
    /// How far the inner eye lies behind the one at the window.
    float eyeBackOffset = 1.4f;
    /// 0 is the eye at the window, 1 the inner one.
    float initialEyeOffsetRatio = 1;
    /// Progress around the building; the share of the way to the window that a frame covers; the turn inside.
    Curve dongViewToWindowViewFirstCurve = Curve::Linear(0, 0, 1, 1);
    Curve dongViewToWindowViewSecondCurve = Curve::Linear(0, 0, 1, 1);
    Curve dongViewToWindowViewThirdCurve = Curve::Linear(0, 0, 1, 1);
    Curve windowViewToDongViewCurve = Curve::Linear(0, 0, 1, 1);

    // The floor plan
    /// The share of the screen's height that the plan takes, with its padding in pixels of a screen 1080 wide.
    float hoDetailPlaneFigureRate = 0.43f;
    float hoDetailUpPadding = 146;
};

}  // namespace plinth::danji
