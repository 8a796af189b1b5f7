/*
 * Drives two compasses in different ways: one polls the main camera on each update and rotates a
 * needle, the other passes its screen's calls and camera messages on to a CompassStrip. The strip
 * exists only from Begin on, so Begin must come before Do.
 */
#include "danji/screens/header/Compasses.h"

#include "danji/core/Messages.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"

namespace plinth::danji {

void Compass::Describe(Fields& fields) {
    fields("imageAngleOffset", imageAngleOffset);
}

void Compass::OnCreate() {
    needle = Object().Require("Needle");
    needle->SetLocalEulerAngles({0, 0, imageAngleOffset});
}

void Compass::Update() {
    // Without a main camera the needle keeps its last angle. With the default offset of -90, a
    // camera heading of 30 turns it to -120.
    if (const Ref<Camera> camera = Camera::Main())
        needle->SetLocalEulerAngles({0, 0, float(imageAngleOffset) - camera->Object().LocalEulerAngles().y});
}

void HorizontalCompass::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    // Each Begin builds a new strip, so rotations remembered from an earlier showing are dropped.
    strip.emplace(camera, Object().Require<RectTransform>("sys_compass"));
    Dispatcher::Get<MessageChangeCameraBeginState>().AddOnce(this, &HorizontalCompass::OnChangeCameraBeginState);
}

void HorizontalCompass::Do() {
    strip->Do();
}

void HorizontalCompass::Close() {
    ScreenUI::Close();
    Dispatcher::Get<MessageChangeCameraBeginState>().RemoveAll(this);
}

void HorizontalCompass::OnChangeCameraBeginState(DanjiCameraState previous, DanjiCameraState next) {
    strip->OnChangeCameraBeginState(previous, next);
}

}  // namespace plinth::danji
