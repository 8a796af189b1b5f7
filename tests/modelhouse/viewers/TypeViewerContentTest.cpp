/*
 * Runs the type viewer on models from the sample's bundle and checks the result by geometry:
 * bounds in the world are projected through the viewer's own cameras and compared with label
 * positions or with the edges of the view. The fixture finds the bundle, hands its templates to
 * the viewer and waits until the screen has settled; each test then clicks its way on from there.
 * Pictures are saved along the way only when PLINTH_PICTURES names a folder.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/system/Files.h"
#include "engine/system/Screen.h"
#include "modelhouse/viewers/ModelhouseObjectVRData.h"
#include "modelhouse/viewers/ModelhouseObjectVRUI.h"
#include "modelhouse/viewers/ModelhouseResortTypeSelector.h"
#include "modelhouse/viewers/ModelhouseRoomTypeButton.h"
#include "modelhouse/viewers/ObjectCameraController.h"
#include "tests/modelhouse/screens/ModelhouseScreenTest.h"

namespace plinth::modelhouse {
namespace {

using Viewer = ModelhouseObjectVRUI;
using enum Viewer::ObjectVRUIState;

/// The viewer on the models of the gallery's bundle, as the sample serves it, drawn on a phone-sized screen.
class TypeViewer : public ModelhouseScreenTest {
protected:
    TypeViewer() : bundle(ServedBundle()) {
        drawing = true;
        Screen::Resize({540, 960});
    }

    // Returns the first version's model house that can be read. Directory iteration has no set
    // order, so with several versions present the choice between them is open. Finding none
    // throws, which fails the test in its fixture instead of letting it run on an empty bundle.
    static std::string ServedBundle() {
        for (const auto& version :
             std::filesystem::directory_iterator(ShareDirectory() / "plinth-sample/assetbundle/android"))
            if (auto bytes = ReadFile(version.path() / "modelhouse/101"))
                return *bytes;
        throw std::runtime_error("the sample serves no model house");
    }

    Ref<SceneObject> Template(const std::string& name) {
        return &bundle.Template("gallery/objectvr/" + name + ".json");
    }

    // The surroundings are instantiated here because the viewer takes them as an object already in
    // the scene, while the complex, the units and the plan plane go in as templates. Templates for
    // only three unit types are given, which decides what the second test sees for the others.
    Viewer& Open() {
        environment = &Instantiate(*Template("TypeSurroundings"));
        Viewer& viewer = ui.Open<Viewer>(Viewer::ModelhouseObjectVRUIParam{
            .modelTemplates = {Template("TypeComplex")},
            .roomTypeTemplates = {Template("Unit_63A"), Template("Unit_92A"), Template("Unit_104D")},
            .roomTypePlaneTemplate = Template("PlanPlane"),
            .windowViewTransparentMaterial = bundle.Load<Material>("gallery/objectvr/WindowFade.json"),
            .enviromentObjects = environment});
        Settle();
        return viewer;
    }

    // The two frames run whether or not a picture is wanted, so a test keeps the same timing with
    // and without PLINTH_PICTURES.
    void Picture(const std::string& name) {
        RunFrames(2);
        if (const char* folder = std::getenv("PLINTH_PICTURES"))
            WriteFileAtomically(std::filesystem::path(folder) / ("objectvr-" + name + ".png"),
                                Service<RenderSystem>().Capture().EncodePng());
    }

    AssetBundle bundle;
    Ref<SceneObject> environment;
};

TEST_F(TypeViewer, ColoursEveryTypeAndTitlesTheTowersOnTheirRoofs) {
    Viewer& viewer = Open();
    viewer.Click("tutorial");
    Picture("complex");
    // A superset is enough: the screen may show other texts too, and their order does not matter.
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"63A", "104D", "101동", "103동"}));

    const auto& selector = viewer.ResortObject()->Require<ModelhouseResortTypeSelector>();
    ASSERT_EQ(selector.RoomTypes().size(), 8);
    for (const auto& [type, renderers] : selector.RoomTypes()) {
        EXPECT_THAT(ModelhouseObjectVRData::RoomTypes, testing::Contains(type));
        EXPECT_TRUE(renderers.front()->Object().TryGet<Collider>()) << type;
    }
    EXPECT_EQ(selector.TopViewRoomTypes().size(), 8);
    // Each opening copies the model's objects but none of its meshes.
    const auto meshes = [](SceneObject& model) {
        // Gathers mesh addresses, not contents, with inactive renderers included. Two lists are
        // equal only if both models point to the very same meshes in the same order, so a copied
        // mesh would show up as a difference.
        std::vector<const Mesh*> all;
        for (const Ref<MeshRenderer>& renderer : model.GetComponentsInChildren<MeshRenderer>(Inactive::Include))
            all.push_back(renderer->mesh.get());
        return all;
    };
    EXPECT_EQ(meshes(*viewer.ResortObject()), meshes(*Template("TypeComplex")));

    // Each label stands just over the middle of its tower's roof.
    const Camera& camera = viewer.Object().Require<Camera>("object_camera");
    for (const char* tower : {"101", "102", "103"}) {
        // The point aimed at is the centre of the bounds in x and z but their highest y, which is
        // the middle of the roof. The label may lie up to 40 pixels from its projection, about 4%
        // of the 960-pixel screen height.
        const Bounds roof =
            viewer.ResortObject()->Require<MeshRenderer>(std::string("Color_Tower_Type/") + tower).WorldBounds();
        const Vec2 top = Vec2(camera.WorldToScreen({roof.Center().x, roof.max.y, roof.Center().z}));
        const Vec2 label = Vec2(viewer.Object().Require(std::string("dong_title/") + tower).Position());
        EXPECT_LT(Distance(label, top), 40) << tower;
    }
}

TEST_F(TypeViewer, ShowsAUnitAPlanAndTheViewFromTheWindow) {
    Viewer& viewer = Open();
    viewer.Click("tutorial");
    viewer.Click("topview_button");
    RunSeconds(0.6);
    Picture("skyview");

    // 63B is not among the unit templates that Open passes, so the test waits for the plan object
    // instead. 63A, entered below, is among them and gives the furnished case its picture.
    viewer.CheckAndEnterPlanView("63B");
    RunUntil([&] { return bool(viewer.PlaneViewObject()); });
    Settle();
    Picture("plan");

    viewer.CheckAndEnterPlanView("63A");
    Settle();
    Picture("unit");

    viewer.Click("windowview_button");
    // Reaching the state is not the end of the change: the loading cover is waited for separately,
    // so that the picture and the measurements are not taken behind it.
    RunUntil([&] { return viewer.State() == WindowView; });
    RunUntil([&] { return !viewer.Object().Require("loading").ActiveSelf(); });
    Picture("window40");
    // The window fills the view from sill to head.
    const Camera& eye = viewer.Object().Require<Camera>("windowview_camera");
    // The path holds "(Clone)" twice, as the unit under the window view is a copy of a copy.
    // Copying it once more or once less would change the name and break this lookup.
    const Bounds window =
        viewer.Object().Require<MeshRenderer>("windowview_root/Unit_63A(Clone)(Clone)/WindowView").WorldBounds();
    // Viewport y runs from 0 at the bottom to 1 at the top, so the head of the window belongs at 1
    // and its sill at 0, each within a twentieth of the view's height.
    EXPECT_NEAR(eye.WorldToViewport({window.Center().x, window.max.y, window.Center().z}).y, 1, 0.05f);
    EXPECT_NEAR(eye.WorldToViewport({window.Center().x, window.min.y, window.Center().z}).y, 0, 0.05f);
    // Turned as far as it goes either way, the view's edge meets the window's.
    for (const float drag : {200.f, -200.f}) {
        // Sixty drags of 200 pixels make 12000, more than twenty screen widths, to be sure of
        // reaching the limit. The second round has to cross from the opposite limit first.
        for (int i = 0; i < 60; ++i)
            viewer.OnDragBackground({.delta = {drag, 0}});
        // A drag to the right turns the view left, so the window's left edge, min.x, should meet
        // viewport x 0; a drag to the left brings max.x to 1.
        const Vec3 edge{drag > 0 ? window.min.x : window.max.x, window.Center().y, window.Center().z};
        EXPECT_NEAR(eye.WorldToViewport(edge).x, drag > 0 ? 0 : 1, 0.05f) << drag;
    }

    // The slider's change is caught on the way, 0.25 s in, and again 0.65 s after it began.
    viewer.Object().Require<Slider>("Slider").SetValue(0);
    RunSeconds(0.25);
    Picture("window-fading");
    RunSeconds(0.4);
    Picture("window2");
}

}  // namespace
}  // namespace plinth::modelhouse
