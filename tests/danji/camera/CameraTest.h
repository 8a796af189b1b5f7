/*
 * Provides the scene and the simulated touches that the camera tests share. The fixture builds
 * land, a tower and the camera rig, then hooks the frame loop so that input, camera and overlays
 * advance in a fixed order whenever frames run. Helpers start a change of view and mostly wait for
 * its end with Arrive, while Swipe and the gestures built on it post touches and run frames
 * themselves. Messages about view changes collect in one list, which TakeHeard hands over and
 * empties. A test has to call OpenComplex before OpenTower, and OpenTower before EnterFlat, to
 * follow the usual way in.
 */
#pragma once

#include "danji/camera/CameraComponents.h"
#include "danji/camera/DanjiCameraController.h"
#include "danji/camera/DanjiInitStackCameras.h"
#include "danji/core/Messages.h"
#include "engine/assets/Theme.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/EnumNames.h"
#include "framework/input/InputManager.h"
#include "framework/util/DanjiLayer.h"
#include "tests/support/EngineTest.h"

namespace plinth::danji {

// Passes at exactly the tolerance too, and prints the actual point on failure.
MATCHER_P2(IsNear, point, tolerance, fmt::format("is near ({}, {}, {})", point.x, point.y, point.z)) {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return Distance(arg, point) <= tolerance;
}

/// The real camera rig over flat land 5 m up, with one tower, 100 m high, and a flat on its south side.
class CameraTest : public EngineTest, public Tracked {
protected:
    using enum DanjiCameraState;

    /// A finger's way across the screen.
    struct Stroke {
        Vec2 from, to;
    };

    // The tower is 40 m wide, 100 m high and 15 m deep, with its centre at (40, 55, 37.5). Its
    // south face is the plane z = 30, from which many expected positions are derived.
    static inline const Bounds Tower{{20, 5, 30}, {60, 105, 45}};
    static inline const Bounds Flat{{30, 50, 30}, {42, 53, 45}};
    // The eye is half a metre inside the window; with an eyeBackOffset of 1.4 the camera comes to
    // rest at z = 30.5 + 1.4 = 31.9.
    static inline const Vec3 Window{36, 52, 30}, Eye{36, 52, 30.5f};

    /// With round figures in place of those that are tuned for the look.
    static constexpr const char* Rig = R"({"include": "danji/CameraRig.json", "DanjiCameraController": {
        "introInitHeight": 200, "danjiViewRadiusConstant": 240, "danjiViewLimitMaxRadius": 400,
        "danjiViewRadiusSensitivity": 1, "dongViewMaxRadius": 200, "dongViewInitRadiusRate": 0.5,
        "introInitAngle": 50, "eyeBackOffset": 1.4}})";

    // Types are registered before the rig is spawned from a template that uses them, and the land
    // and tower stand before the camera is set up.
    CameraTest() {
        RegisterCameraComponents();
        Theme::Select("hestara");
        Service<Input>();
        AddBox({{-2000, 0, -2000}, {2000, 5, 2000}}, DanjiLayer::Land);
        AddBox(Tower, DanjiLayer::DanjiHoHullMesh);

        camera = Spawn(Rig).Require<DanjiCameraController>();
        camera->Construct(input);
        camera->SetDanjiCenter({});
        Overlays().Begin();

        Engine::Current().On(FramePhase::Animation).Add(this, [this] {
            // Input goes first so that the camera acts on touches posted for this same frame;
            // LastDo closes the frame after the overlays.
            input.Do();
            camera->Do();
            Overlays().Do();
            camera->LastDo();
        });
        Dispatcher::Get<MessageChangeCameraBeginState>().Add(
            this, [this](auto, DanjiCameraState next) { heard.push_back(fmt::format("to {}", NameOf(next))); });
        Dispatcher::Get<MessageChangeCameraState>().Add(
            this, [this](auto, DanjiCameraState state) { heard.push_back(fmt::format("in {}", NameOf(state))); });
        Dispatcher::Get<MessagePrepareDongViewToWindowView>().Add(this, [this] { heard.push_back("entering"); });
        Dispatcher::Get<MessagePrepareWindowViewToDongView>().Add(this, [this](auto) { heard.push_back("leaving"); });
    }

    static void AddBox(const Bounds& box, DanjiLayer layer) {
        SceneObject& object = SceneObject::Create("Box");
        object.SetLayer(layer);
        object.AddComponent<BoxCollider>(box);
    }

    DanjiInitStackCameras& Overlays() const { return camera->Object().Require<DanjiInitStackCameras>(); }
    float Radius() const { return Distance(camera->Position(), camera->Pivot()); }
    float FieldOfView() const { return camera->GetCamera().lens.fieldOfView; }
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    /// Returns the seconds that it took.
    float Arrive(DanjiCameraState state) {
        // Allows 300 frames, which is 10 s at 30 frames a second. A camera that arrives on the
        // last of them still passes, because the loop condition is tested before the limit.
        constexpr int MostFrames = 300;
        int frames = 0;
        for (; camera->GetState() != state || camera->IsStateChanging(); frames++) {
            // Throws because gtest's ASSERT macros need a function that returns void; this also
            // ends the test when called from a fixture's constructor.
            if (frames == MostFrames)
                throw std::runtime_error(fmt::format("The camera never reached {}", NameOf(state)));
            RunFrames();
        }
        return float(frames) / 30;
    }

    void OpenComplex(float tallest = 100) {
        camera->Begin(tallest, true);
        camera->BeginIntroView();
        Arrive(DanjiView);
    }

    void OpenTower() {
        camera->FocusDong(Tower.Center(), Tower);
        Arrive(DongView);
    }

    void EnterFlat(Vec3 eye = Eye, Vec3 window = Window, Bounds flat = Flat) {
        // Only starts the flight, so callers that need the window view follow it with
        // Arrive(WindowView). The bounds are captured by value because the callback may run after
        // this function has returned.
        camera->FocusHoWindowPoint(eye, window, eye.y, Tower, {}, [flat] { return flat; });
    }

    // Takes moves + 2 frames: one for the touch, one for each move and one for the end. The end is
    // posted where the last move was, so it adds no distance. Fingers are numbered by their place
    // in the list.
    void Swipe(std::initializer_list<Stroke> strokes, int moves = 10, TouchPhase end = TouchPhase::Ended) {
        const auto report = [&](TouchPhase phase, float progress) {
            for (int finger = 0; const Stroke& stroke : strokes)
                Service<Input>().Post(TouchEvent{finger++, phase, Lerp(stroke.from, stroke.to, progress)});
            RunFrames();
        };
        report(TouchPhase::Began, 0);
        for (int move = 1; move <= moves; move++)
            report(TouchPhase::Moved, float(move) / float(moves));
        report(end, 1);
    }

    // Starts in the middle of the 540 by 960 screen. With 5 moves, a drag of 200 pixels covers 40
    // pixels a frame.
    void Drag(Vec2 by, int moves = 10) { Swipe({{{270, 480}, Vec2(270, 480) + by}}, moves); }

    void Pinch(float fromGap, float toGap, Vec2 at = {270, 480}) {
        // Half the gap goes to either side: Pinch(100, 200) moves the fingers from x 220 and 320
        // to 170 and 370.
        const Vec2 from(fromGap / 2, 0), to(toGap / 2, 0);
        Swipe({{at - from, at - to}, {at + from, at + to}});
    }

    InputManager input;
    Ref<DanjiCameraController> camera;

private:
    std::vector<std::string> heard;
};

}  // namespace plinth::danji
