/*
 * Opens the object viewer on a small spawned complex and drives it with taps, drags, the wheel and
 * device back through three views: the complex, the plan of a type and the view from its window.
 * The ObjectVR fixture supplies the templates and a callback that counts ended interactions, and
 * its helpers read what the screen shows. Tests call Settle after input that changes the view, and
 * RunUntil where pictures must arrive from the service. Back steps out one view at a time, and
 * leaving the complex hides the viewer and ends the interaction.
 */
#include "modelhouse/viewers/ModelhouseObjectVRUI.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/media/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Screen.h"
#include "modelhouse/exhibits/ModelhouseObjectVRPopup.h"
#include "modelhouse/viewers/ModelhouseObjectVRData.h"
#include "modelhouse/viewers/ModelhouseRoomTypeButton.h"
#include "modelhouse/viewers/ModelhouseRoomTypeTag.h"
#include "modelhouse/viewers/ObjectCameraController.h"
#include "modelhouse/walkthrough/ModelhouseInteraction.h"
#include "tests/modelhouse/screens/ModelhouseScreenTest.h"
#include "ui/helpers/UiState.h"

namespace plinth::modelhouse {
namespace {

using namespace testing;
using Viewer = ModelhouseObjectVRUI;
using enum Viewer::ObjectVRUIState;

/// The viewer opened as a beacon opens it, on a small complex of two towers and a unit model of 63A.
class ObjectVR : public ModelhouseScreenTest {
protected:
    ObjectVR() {
        // The tests reach parts by these names: u_ and a type for a part that can be picked. The
        // 92A slab is wide and set apart from 63A so that it can be tapped beside the open list.
        complex = &Spawn(R"({"name": "Complex", "position": [0, -1000, 0], "children": [
            {"name": "Color_Tower_Type", "children": [
              {"name": "101", "position": [-60, 0, 0], "MeshRenderer": {"mesh": "#box"}, "scale": [40, 120, 40]},
              {"name": "u_63A", "position": [0, 0, 0], "scale": [60, 60, 60], "MeshRenderer": {"mesh": "#box"},
               "BoxCollider": {}},
              {"name": "u_92A", "position": [0, 0, -200], "scale": [300, 300, 30], "MeshRenderer": {"mesh": "#box"},
               "BoxCollider": {}}]},
            {"name": "Tower_F", "children": [{"name": "f_1_63A", "MeshRenderer": {"mesh": "#box"}}]}]})");
        // The one unit template is for 63A, so other types fall back to a flat picture. Four of
        // its children have a mesh, a number the window view test relies on.
        unit = &Spawn(R"({"name": "Unit_63A", "position": [0, -2000, 0], "children": [
            {"name": "Wall", "scale": [10, 3, 8], "MeshRenderer": {"mesh": "#box"}},
            {"name": "ViewButton", "scale": 2, "BoxCollider": {}, "MeshRenderer": {"mesh": "#box"}},
            {"name": "Celling", "MeshRenderer": {"mesh": "#box"}},
            {"name": "WindowView", "position": [0, 0, 4], "scale": [6, 3, 1], "active": false,
             "MeshRenderer": {"mesh": "#quad"}},
            {"name": "EyePosition", "position": [0, 0, -2]}]})");
        // The child is the overlay that the measure button switches on and off over the plan.
        plane = &Spawn(R"({"name": "Plane", "position": [0, -3000, 0], "MeshRenderer": {"mesh": "#quad"},
            "children": [{"name": "Measurements", "MeshRenderer": {"mesh": "#quad"}}]})");
    }

    Viewer& Open() {
        Viewer& viewer = ui.Open<Viewer>(
            Viewer::ModelhouseObjectVRUIParam{.Interaction = [ended = interactionsEnded] { ++*ended; },
                                              .modelTemplates = {complex},
                                              .roomTypeTemplates = {unit},
                                              .roomTypePlaneTemplate = plane,
                                              .windowViewTransparentMaterial = std::make_shared<Material>("unlit")});
        Settle();
        return viewer;
    }

    // Inside the tests Screen::Width() still names the engine's class, since the lookup of a name
    // before :: passes over functions.
    Viewer& Screen() { return *ui.Find<Viewer>(); }
    bool Shown(std::string_view name) {
        // Looks at the whole chain of parents, so an active object under a hidden panel does not
        // count as shown.
        const Ref<SceneObject> object = Screen().Object().FindDescendant(name);
        return object && object->ActiveInHierarchy();
    }
    /// Where a point of the model shows on the screen.
    Vec2 OnScreen(std::string_view name) {
        const Ref<SceneObject> part = Screen().ResortObject()->FindDescendant(name);
        return Vec2(Screen().Object().Require<Camera>("object_camera").WorldToScreen(part->Position()));
    }
    void DragBackground(Vec2 from, Vec2 by) { Drag(from, from + by); }
    /// Clicks the filter of a type in the bottom bar.
    void Filter(std::string_view type) {
        // Calls the button's handler directly, so the filter works even where the bar is covered.
        // Each call flips the type, and a second one undoes the first.
        for (const auto& button : Screen().Object().GetComponentsInChildren<ModelhouseRoomTypeButton>())
            if (button->RoomType() == type)
                button->OnClickSelectButton();
        Settle();
    }
    /// Which face of a plan control answers a press: its "active" or its "deactive" child.
    std::string Face(std::string_view button) {
        return Screen().Object().Require<Button>(button).TargetGraphic()->Object().Name();
    }
    /// Whether `act` starts the click's sound.
    bool Clicks(const std::function<void()>& act) {
        AudioSource& click = *Audio().UIAudioSource;
        // Stops a click that still sounds from an earlier press, which would otherwise pass for a
        // new one.
        click.Stop();
        act();
        return click.IsPlaying();
    }
    /// The share of the object camera's picture, which fills the screen, that the plan takes, as the camera draws it.
    Rect PlanOnScreen() {
        const Camera& camera = Screen().Object().Require<Camera>("object_camera");
        std::optional<Bounds> plan;
        for (const Ref<MeshRenderer>& renderer : Screen().PlaneViewObject()->GetComponentsInChildren<MeshRenderer>()) {
            // Begins with the first renderer's own bounds; an empty box at the origin would
            // stretch the result to reach it.
            if (!plan)
                plan = renderer->WorldBounds();
            plan->Encapsulate(renderer->WorldBounds());
        }
        const auto corners = plan.value().Corners();
        // Begins with one corner as both ends, for the same reason, and then grows to take in the
        // other seven.
        Rect shown{Vec2(camera.WorldToViewport(corners[0])), Vec2(camera.WorldToViewport(corners[0]))};
        for (const Vec3& corner : corners)
            shown.Encapsulate(Vec2(camera.WorldToViewport(corner)));
        return shown;
    }
    std::size_t requested(std::string_view image) const {
        return service.Requests(fmt::format("/modelhouse/roomtype_planview/{}", image)).size();
    }

    SceneObject *complex = nullptr, *unit = nullptr, *plane = nullptr;
    // Shared, since the screen may end the interaction as the fixture closes it.
    std::shared_ptr<int> interactionsEnded = std::make_shared<int>(0);
};

TEST_F(ObjectVR, TheFirstOpeningTeachesBeforeItTurnsAndLaterOnesRebuildTheirListsAlone) {
    Viewer& viewer = Open();
    EXPECT_EQ(viewer.State(), RoomTypeView);
    EXPECT_TRUE(Shown("tutorial"));
    // Taken before any input, so that the checks below show the model unmoved while the tutorial
    // covers it.
    const float yaw = viewer.ResortRig()->YawAngle(), distance = viewer.ResortRig()->Distance();
    // The wheel passes by the overlay, which catches every touch, and still leaves the model where it is.
    Post(WheelEvent{1});
    EXPECT_EQ(viewer.ResortRig()->Distance(), distance);
    DragBackground({300, 900}, {300, 0});
    EXPECT_EQ(viewer.ResortRig()->YawAngle(), yaw);

    // The overlay took that drag as its tap; the model now turns, and zooms.
    EXPECT_FALSE(Shown("tutorial"));
    // The very drag that did nothing above must turn the model once the overlay is gone.
    DragBackground({300, 900}, {300, 0});
    EXPECT_NE(viewer.ResortRig()->YawAngle(), yaw);
    Post(WheelEvent{1});
    EXPECT_LT(viewer.ResortRig()->Distance(), distance);

    HostBack();
    Settle();
    EXPECT_FALSE(viewer.IsVisible());
    EXPECT_EQ(*interactionsEnded, 1);

    Open();
    EXPECT_FALSE(Shown("tutorial"));
    // Counted at the second opening: lists that were added to without being emptied would hold 16.
    EXPECT_EQ(viewer.Object().Require("tower_roomtypes").ChildCount() +
                  viewer.Object().Require("facility_roomtypes").ChildCount(),
              8);
    EXPECT_EQ(viewer.Object().Require("tower_roomtype_list").ChildCount() +
                  viewer.Object().Require("terras_roomtype_list").ChildCount(),
              8);
}

TEST_F(ObjectVR, LeftWhileItTeachesItTeachesNoMoreAndTheNextOpeningTurnsAtOnce) {
    Viewer& viewer = Open();
    ASSERT_TRUE(Shown("tutorial"));
    // Back leaves the viewer even though the overlay is still up, and that alone counts as having
    // been taught.
    HostBack();
    Settle();
    ASSERT_FALSE(viewer.IsVisible());

    Open();
    EXPECT_FALSE(Shown("tutorial"));
    const float yaw = viewer.ResortRig()->YawAngle();
    DragBackground({300, 900}, {300, 0});
    EXPECT_NE(viewer.ResortRig()->YawAngle(), yaw);
}

TEST_F(ObjectVR, ABeaconOpensItOnItsModelsAndItEndsTheBeaconsInteraction) {
    // The beacon begins at once and opens the viewer through the popup on its object.
    SceneObject& beacon = SceneObject::Create("TypeBeacon");
    auto& interaction = beacon.AddComponent<ModelhouseInteraction>(
        input, manager.SceneParts(), manager.Covering(), manager.Controls(), manager.AudioController(), nullptr);
    auto& popup = beacon.AddComponent<ModelhouseObjectVRPopup>(ui, manager.Covering());
    popup.modelTemplates = {complex};
    popup.roomTypeTemplates = {unit};
    // Set before the start, since this type of activation is the one that begins without a further
    // press.
    interaction.activationType = ActivationType::TriggerEnter;
    interaction.StartInteraction();
    Settle();
    Viewer& viewer = Screen();
    EXPECT_TRUE(viewer.IsVisible());
    // The layout gives its parts no layer, so this one has been put on the copy, down to its
    // children.
    EXPECT_EQ(viewer.ResortObject()->FindDescendant("u_63A")->Layer(), LayerIndex(ModelHouseLayer::HoModel));
    EXPECT_TRUE(interaction.IsInteracting());
    viewer.Click("Close");
    Settle();
    // Closing the viewer is what ends the beacon's interaction; the test never ends it itself.
    EXPECT_FALSE(interaction.IsInteracting());
}

TEST_F(ObjectVR, ItsPictureFitsTheScreenAtEveryOpeningAndEveryChangeOfSize) {
    Viewer& viewer = Open();
    // Reads the texture anew at each call, because a change of size may replace it.
    const auto size = [&] { return viewer.Target().Texture()->Size(); };
    EXPECT_EQ(size(), IVec2(Screen::Width(), Screen::Height()));
    viewer.Click("Close");
    Settle();

    // A closed viewer hears of no change of size, and catches up when it opens again.
    Screen::Resize({720, 1280});
    UiHelper::State().ChangeResolution(720, 1280);
    Open();
    EXPECT_EQ(size(), IVec2(720, 1280));
    Screen::Resize({1080, 2340});
    UiHelper::State().ChangeResolution(1080, 2340);
    EXPECT_EQ(size(), IVec2(1080, 2340));
    // The address is kept to show that an opening at an unchanged size reuses the picture and does
    // not make another.
    const RenderTexture* kept = viewer.Target().Texture().get();
    viewer.Click("Close");
    Settle();
    Open();
    EXPECT_EQ(viewer.Target().Texture().get(), kept);
}

TEST_F(ObjectVR, AFilteredTypeCannotBePickedAndAShownOneOpensItsPlan) {
    Viewer& viewer = Open();
    Tap("tutorial");
    // Taken once, before the filter, so both taps land on the same spot and differ only in whether
    // the part is shown.
    const Vec2 unitOnScreen = OnScreen("u_63A");
    auto& renderer = viewer.ResortObject()->Require<MeshRenderer>("u_63A");

    Filter("63A");
    EXPECT_FALSE(renderer.Enabled());
    Tap(unitOnScreen);
    Settle();
    EXPECT_EQ(viewer.State(), RoomTypeView);

    // The second press brings the type back, and the tap that was ignored above now opens the
    // plan.
    Filter("63A");
    EXPECT_TRUE(renderer.Enabled());
    Tap(unitOnScreen);
    Settle();
    EXPECT_EQ(viewer.State(), PlanView);
    EXPECT_EQ(viewer.SelectedRoomType(), "63A");
    EXPECT_TRUE(viewer.PlaneViewObject());
}

TEST_F(ObjectVR, ATapBesideTheOpenListOnlyClosesItAndWithTheListClosedATapPicksAgain) {
    Viewer& viewer = Open();
    // Shows that Clicks can hear a press that does sound, without which the silent tap further
    // down would prove nothing.
    EXPECT_TRUE(Clicks([&] { Tap("tutorial"); }));
    // The 92A slab shows beside the list; 63A shows under it.
    const Vec2 slab = OnScreen("u_92A");
    // The tap must miss the list itself, or it would reach a list entry and not the catch behind
    // it.
    ASSERT_FALSE(RectOf("hamberger_list").Contains(slab));
    EXPECT_FALSE(Shown("background_button"));

    Tap("hamberger_menu");
    EXPECT_TRUE(Shown("hamberger_list"));
    // The tap is spent on closing the list: no sound, and the type under the finger is not picked.
    EXPECT_FALSE(Clicks([&] { Tap(slab); }));
    EXPECT_FALSE(Shown("hamberger_list"));
    EXPECT_EQ(viewer.State(), RoomTypeView);

    // A change of view closes the list too, and takes the catch of taps with it.
    Tap("hamberger_menu");
    // Called directly and not by a tap, so the list is still open when the view changes.
    viewer.CheckAndEnterPlanView("63A");
    EXPECT_FALSE(Shown("hamberger_list"));
    viewer.LeavePlanView();
    EXPECT_FALSE(viewer.PlaneViewObject());
    // Had the catch stayed behind, it would take this tap and 92A would not be picked.
    Tap(slab);
    EXPECT_EQ(viewer.State(), PlanView);
    EXPECT_EQ(viewer.SelectedRoomType(), "92A");
}

TEST_F(ObjectVR, TogglingATypeFromTheViewerFlipsItsFilterAndItsPartsTogether) {
    Viewer& viewer = Open();
    const auto& renderer = viewer.ResortObject()->Require<MeshRenderer>("u_63A");
    Ref<ModelhouseRoomTypeButton> filter;
    for (const auto& button : viewer.Object().GetComponentsInChildren<ModelhouseRoomTypeButton>())
        if (button->RoomType() == "63A")
            filter = button;
    ASSERT_TRUE(filter);
    // The type starts shown, so the first toggle hides it and the second shows it; the button and
    // the renderer must agree after both.
    for (const bool shown : {false, true}) {
        viewer.ToggleBottomRoomType("63A");
        EXPECT_EQ(filter->IsSelected(), shown);
        EXPECT_EQ(renderer.Enabled(), shown);
    }
}

// The tag's point sits behind u_63A, as the camera sees it, or in front of it.
TEST_F(ObjectVR, AnAttachedTagFollowsItsPointAndShowsItsIconOnlyWhereTheComplexShowsThePoint) {
    Viewer& viewer = Open();
    Tap("tutorial");
    ModelhouseRoomTypeTag& tag = *viewer.RoomTypeTag();
    EXPECT_FALSE(tag.Object().ActiveSelf());
    const Ref<Camera> camera = &viewer.Object().Require<Camera>("object_camera");
    SceneObject& part = *viewer.ResortObject()->FindDescendant("u_63A");
    const Vec3 towardsCamera = -camera->Object().Forward();
    // Goes as far as a corner of the box and one unit more, so the point lies outside the part
    // whichever way the camera looks.
    const float reach = Length(part.Require<MeshRenderer>().WorldBounds().Extents()) + 1;
    std::vector<std::string> clicked;
    const auto attach = [&](float side) {
        // The sign turns both the offset and the facing: -1 puts the point behind the part looking
        // away, 1 in front of it looking at the camera.
        tag.Attach("63A", part, part.Position() + side * reach * towardsCamera, side * towardsCamera, camera,
                   [&](const std::string& type) { clicked.push_back(type); });
        RunFrames();
    };
    attach(-1);
    EXPECT_TRUE(tag.Object().ActiveSelf());
    // The tag stays active while hidden by the part; it is its icon that goes.
    EXPECT_FALSE(tag.Icon->ActiveSelf());
    attach(1);
    EXPECT_TRUE(tag.Icon->ActiveSelf());
    EXPECT_EQ(tag.Icon->Require<Graphic>().GetColor(), ModelhouseObjectVRData::GetRoomTypeColor("63A"));
    EXPECT_THAT(Texts(), Contains("63A"));
    // The root hangs under the part, so the point turns along with the model.
    EXPECT_EQ(tag.Root()->Parent().Get(), &part);

    // Filtered out, its part hides the icon with it.
    for (const bool shown : {false, true}) {
        Filter("63A");
        EXPECT_EQ(tag.Icon->ActiveSelf(), shown);
    }

    // Where the camera itself draws the tag's point, in its picture, which is the screen's size and fills it.
    const auto point = [&] { return Vec2(camera->WorldToScreen(tag.Root()->Position())); };
    const auto onScreen = [&] { return Vec2(tag.Object().Position()); };
    const Vec2 before = onScreen();
    EXPECT_LT(Distance(before, point()), 0.5f);
    DragBackground({300, 900}, {300, 0});
    // The drag must have moved the tag, or the check below would hold even for one that never
    // follows.
    EXPECT_GT(Distance(onScreen(), before), 10);
    EXPECT_LT(Distance(onScreen(), point()), 0.5f);
    Tap(onScreen());
    EXPECT_THAT(clicked, ElementsAre("63A"));

    viewer.CheckAndEnterPlanView("63A");
    RunFrames();
    // The complex is out of view on the plan, and the icon goes with it.
    EXPECT_FALSE(tag.Icon->ActiveSelf());
    viewer.LeavePlanView();
    viewer.Close();
    Settle();
    Open();
    // An attachment does not outlast the viewer's closing; a new opening starts with the tag off.
    EXPECT_FALSE(tag.Object().ActiveSelf());
}

TEST_F(ObjectVR, TheSkyViewArrivesInHalfASecondWithTheCompassAndASecondPressReturns) {
    Viewer& viewer = Open();
    Tap("tutorial");
    viewer.Click("topview_button");
    // A little over the half second of the movement. The angles are then compared exactly, so it
    // must land on its target and not merely near it.
    RunSeconds(0.55);
    EXPECT_EQ(viewer.ResortRig()->PitchAngle(), 270);
    EXPECT_EQ(viewer.ResortRig()->YawAngle(), 180);
    EXPECT_TRUE(Shown("CardinalPoints"));
    EXPECT_TRUE(viewer.ResortObject()->Require("Tower_F").ActiveSelf());

    viewer.Click("topview_button");
    RunSeconds(0.55);
    // The second press restores the pitch of 350 and hides both the compass and the floors again.
    EXPECT_EQ(viewer.ResortRig()->PitchAngle(), 350);
    EXPECT_FALSE(Shown("CardinalPoints"));
    EXPECT_FALSE(viewer.ResortObject()->Require("Tower_F").ActiveSelf());
}

TEST_F(ObjectVR, AnImageOnlyTypeLaysItsPlanFlatWithItsMeasurementsAndFetchesItOnce) {
    Viewer& viewer = Open();
    // Chosen twice before its plan arrives, it still lays one plan.
    viewer.CheckAndEnterPlanView("63B");
    viewer.CheckAndEnterPlanView("63B");
    // Both calls send a request, since the first picture has not arrived when the second is made.
    // Waiting for two, and for the indicator to go, makes sure both have been dealt with.
    RunUntil([&] { return requested("63B_measure.png") == 2 && !Shown("loading"); });
    // A second plan laid over the first would make this 2.
    EXPECT_EQ(viewer.RoomTypeRig()->rotateYAxis->ChildCount(), 1);

    SceneObject& plan = *viewer.PlaneViewObject();
    EXPECT_TRUE(Approximately(plan.LocalScale(), Vec3(1, 1, 0.6f)));
    EXPECT_FALSE(plan.Require("Measurements").ActiveSelf());
    // 63B has no unit model, so there is nothing to walk through and no window to look from.
    for (const char* button : {"vr_button", "windowview_button"})
        EXPECT_FALSE(viewer.Object().Require<Button>(button).Interactable()) << button;
    for (const char* button : {"planview_button", "vr_button", "videoplay_button"})
        EXPECT_EQ(Face(button), "deactive") << button;

    // A plan turns to face the camera and only zooms and pans.
    EXPECT_EQ(viewer.RoomTypeRig()->PitchAngle(), 270);
    EXPECT_EQ(viewer.RoomTypeRig()->YawAngle(), 180);
    // Drags both across and up, and the yaw must not change: a flat plan would show its edge if it
    // turned.
    DragBackground({300, 900}, {300, 200});
    EXPECT_EQ(viewer.RoomTypeRig()->YawAngle(), 180);
    viewer.Click("measure_button");
    EXPECT_TRUE(plan.Require("Measurements").ActiveSelf());

    HostBack();
    Settle();
    viewer.CheckAndEnterPlanView("63B");
    Settle();
    // Both requests come from the two calls at the start; this later entry used the picture
    // already held.
    EXPECT_EQ(requested("63B.png"), 2);
    EXPECT_TRUE(viewer.PlaneViewObject());
}

// The sample draws 104C without measurements; those of 63B come cut short, and those of 92B as no picture.
TEST_F(ObjectVR, APlanWithoutItsMeasurementsShowsAloneAndTheMeasureButtonLeavesItSo) {
    // As in the bundle, the overlay has a material of its own, which without its picture is a bare sheet.
    plane->Require<MeshRenderer>().materials = {std::make_shared<Material>("unlit")};
    plane->Require<MeshRenderer>("Measurements").materials = {std::make_shared<Material>("unlit")};
    // These replies succeed as requests and fail as pictures, which takes another path than an
    // error status.
    service.Inject("63B_measure.png", sample::Fault::Truncate());
    service.Inject("92B_measure.png", sample::Fault::Body("no picture"));
    Viewer& viewer = Open();
    // What of the plan is drawn without a picture.
    const auto bare = [&] {
        return std::ranges::count_if(
            viewer.PlaneViewObject()->GetComponentsInChildren<MeshRenderer>(), [](const Ref<MeshRenderer>& renderer) {
                // A renderer counts as bare when it is enabled but has no material, or a material
                // without a texture.
                return renderer->Enabled() && !(renderer->SharedMaterial() && renderer->SharedMaterial()->GetTexture());
            });
    };
    for (const std::string& type : {"104C", "63B", "92B"}) {
        viewer.CheckAndEnterPlanView(type);
        RunUntil([&] { return requested(type + "_measure.png") == 1 && !Shown("loading"); });
        ASSERT_TRUE(viewer.PlaneViewObject()) << type;
        // Compares addresses, so the plan must show the downloaded texture itself and not a copy.
        EXPECT_EQ(viewer.PlaneViewObject()->Require<MeshRenderer>().SharedMaterial()->GetTexture().get(),
                  viewer.RoomTypeTextures().at(type).get())
            << type;
        EXPECT_EQ(bare(), 0) << type;
        // The button is a toggle, so two presses try both of its states, and neither may uncover
        // the bare overlay.
        for (const int press : {1, 2}) {
            viewer.Click("measure_button");
            EXPECT_EQ(bare(), 0) << type << ", press " << press;
        }
        viewer.LeavePlanView();
    }
}

// The picture is drawn by a camera whatever the screen's pixels; divided by the canvas's scale as well, pixels to a
// unit of the interface, a plan would take half its share of a screen of half the reference's pixels and reach past
// the edges of one of more.
TEST_F(ObjectVR, APlanTakesTheSameShareOfTheScreenWhateverItsPixels) {
    // The first list is for 63A, which has a unit model, the second for 63B, which is a flat
    // picture.
    std::vector<Rect> shares[2];
    std::vector<float> scales;
    for (const IVec2& size : {IVec2(540, 960), IVec2(1080, 1920), IVec2(1440, 2560)}) {
        plinth::Screen::Resize(size);
        UiHelper::State().ChangeResolution(size.x, size.y);
        Viewer& viewer = Open();
        scales.push_back(viewer.Object().GetComponentInParent<Canvas>()->Root().ScaleFactor());
        for (const int each : {0, 1}) {
            viewer.CheckAndEnterPlanView(each == 0 ? "63A" : "63B");
            RunUntil([&] { return viewer.PlaneViewObject() && !Shown("loading"); });
            Settle();
            shares[each].push_back(PlanOnScreen());
        }
        // The first call steps back from the plan to the complex and the second leaves the viewer.
        viewer.Close();
        viewer.Close();
        Settle();
    }
    // 540 / 1080 = 0.5 and 1440 / 1080 = 4/3. If the scale were the same at each size, equal
    // shares would prove nothing.
    ASSERT_THAT(scales, ElementsAre(FloatNear(0.5f, 1e-4f), FloatNear(1, 1e-4f), FloatNear(4.f / 3, 1e-4f)));
    for (const auto& share : shares) {
        // Keeps a plan that has shrunk to nothing from passing merely because its shares are
        // equal.
        EXPECT_GT(share[0].Size().x, 0.5f);
        for (const Rect& other : share)
            EXPECT_THAT(other, Spans(share[0].min.x, share[0].min.y, share[0].max.x, share[0].max.y));
    }
}

TEST_F(ObjectVR, ItsReleaseDestroysTheDownloadedPlansSoThatWhatStillShowsOneShowsNone) {
    plane->Require<MeshRenderer>().materials = {std::make_shared<Material>("unlit")};
    Viewer& viewer = Open();
    viewer.CheckAndEnterPlanView("63B");
    RunUntil([&] { return requested("63B_measure.png") == 1 && !Shown("loading"); });
    // Taken from the raw pointer, this reference does not keep the texture alive but tells when it
    // has been destroyed.
    const Ref<Texture> plan = viewer.RoomTypeTextures().at("63B").get();
    // Holds the material past the viewer's release, as something still drawing the plan would.
    const MaterialPtr shown = viewer.PlaneViewObject()->Require<MeshRenderer>().SharedMaterial();
    ASSERT_EQ(shown->GetTexture().get(), plan.Get());

    // A closing keeps the plans for the next opening.
    viewer.Close();
    viewer.Close();
    Settle();
    EXPECT_FALSE(viewer.IsVisible());
    EXPECT_TRUE(plan);

    viewer.Release(ReleaseReason::SESSION_END);
    // The texture is destroyed outright although a material still refers to it, and that material
    // then reports none.
    EXPECT_FALSE(plan);
    EXPECT_FALSE(shown->GetTexture());
    EXPECT_TRUE(viewer.RoomTypeTextures().empty());
}

TEST_F(ObjectVR, AnImageOnlyTypeWhosePicturesFailShowsAnEmptyPlanAndNoIndicatorStays) {
    service.Inject(".png", sample::Fault::Status(404));
    Viewer& viewer = Open();
    viewer.CheckAndEnterPlanView("63B");
    // Waits for the request first; the indicator alone could be found hidden before the loading
    // has begun.
    RunUntil([&] { return !service.Requests("/modelhouse/roomtype_planview/63B_measure.png").empty(); });
    RunUntil([&] { return !Shown("loading"); });
    // A failed picture is asked for once and not tried again.
    EXPECT_EQ(service.Requests("/modelhouse/roomtype_planview/63B.png").size(), 1);
    EXPECT_FALSE(viewer.PlaneViewObject());
    EXPECT_FALSE(viewer.Object().Require<Button>("vr_button").Interactable());

    // No window view without a unit model to stand in.
    viewer.OnClickWindowView();
    EXPECT_FALSE(viewer.IsTransitioning());
    HostBack();
    Settle();
    EXPECT_EQ(viewer.State(), RoomTypeView);
}

TEST_F(ObjectVR, LeavingWhileTheWindowViewLoadsLeavesNothingHangingAndTheNextOpeningWorks) {
    // The window pictures are .jpg files, so the plan before them still loads without delay.
    service.Inject(".jpg", sample::Fault::Stall(std::chrono::milliseconds(1500)));
    Viewer& viewer = Open();
    viewer.CheckAndEnterPlanView("63A");
    Settle();
    viewer.Click("windowview_button");
    EXPECT_TRUE(Shown("loading"));
    // Device back waits for the download.
    HostBack();
    Settle();
    // Back during the load is dropped: the view stays and the transition goes on.
    EXPECT_EQ(viewer.State(), PlanView);
    EXPECT_TRUE(viewer.IsTransitioning());
    // Closing steps back to the complex, and then leaves.
    ui.Close<Viewer>();
    // Unlike device back, Close acts in the middle of a load, but it too goes one view at a time.
    EXPECT_EQ(viewer.State(), RoomTypeView);
    ui.Close<Viewer>();
    EXPECT_FALSE(viewer.IsTransitioning());
    // Lifts the stall so that the second opening shows whether the viewer itself was left in
    // order.
    service.Heal();

    Viewer& again = Open();
    EXPECT_FALSE(Shown("loading"));
    again.CheckAndEnterPlanView("63A");
    Settle();
    again.Click("windowview_button");
    RunUntil([&] { return again.State() == WindowView; });
}

TEST_F(ObjectVR, TheWindowViewOpensOnTheTopFloorAndBackStepsOutViewByView) {
    Viewer& viewer = Open();
    viewer.CheckAndEnterPlanView("63A");
    Settle();
    for (const char* button : {"planview_button", "vr_button", "videoplay_button"})
        EXPECT_EQ(Face(button), "active") << button;
    viewer.Click("windowview_button");
    EXPECT_TRUE(viewer.IsTransitioning());
    RunUntil([&] { return viewer.State() == WindowView; });
    EXPECT_FALSE(viewer.IsTransitioning());
    EXPECT_THAT(Texts(), Contains("40층"));
    auto& slider = viewer.Object().Require<Slider>("Slider");
    // The slider holds an index and not a floor number: 8 is the last of nine, labelled 40.
    EXPECT_EQ(slider.Value(), 8);
    // The lowest floor is fetched though nobody has chosen it, so the slider finds its picture
    // ready. The top floor, already shown, is not fetched again.
    RunUntil([&] { return !service.Requests("/modelhouse/windowview/63A/2f.jpg").empty(); });
    EXPECT_EQ(service.Requests("/modelhouse/windowview/63A/40f.jpg").size(), 1);

    slider.SetValue(0);
    EXPECT_THAT(Texts(), Contains("2층"));
    // The old floor fades out on a copy of the window, which goes when it has faded.
    const auto windows = [&] {
        return viewer.Object().Require("windowview_root").GetComponentsInChildren<MeshRenderer>().size();
    };
    // The unit has four renderers and the fading copy makes five; afterwards the count must return
    // to four, or copies would pile up with each change of floor.
    EXPECT_EQ(windows(), 5);
    RunSeconds(0.6);
    EXPECT_EQ(windows(), 4);

    for (const auto state : {PlanView, RoomTypeView}) {
        // Back is ignored while a picture loads, so each step waits for the indicator to go.
        RunUntil([&] { return !Shown("loading"); });
        HostBack();
        Settle();
        EXPECT_EQ(viewer.State(), state);
    }
    HostBack();
    Settle();
    EXPECT_FALSE(viewer.IsVisible());
    // Counted once, on leaving the complex, and not for the two steps back before it.
    EXPECT_EQ(*interactionsEnded, 1);
}

}  // namespace
}  // namespace plinth::modelhouse
