/*
 * Checks what surrounds the complex: neighbours that are selected by their title, and the outer
 * rings of buildings, also when the service fails. Open launches and PanToNeighbour brings a
 * neighbour's title on screen, which has to happen before the title can be tapped. The rings are
 * asked for during the launch, so their fault is injected before Open, while a neighbour's plan is
 * asked for on the tap, so its fault only has to precede that.
 */
#include "danji/camera/IDanjiCameraController.h"
#include "danji/environment/DanjiAreaBuildings.h"
#include "danji/environment/surroundings/DanjiAroundDanji.h"
#include "danji/environment/surroundings/DanjiAroundDong.h"
#include "engine/Engine.h"
#include "engine/canvas/graphics/Panel.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "framework/util/DanjiLayer.h"
#include "tests/scenarios/Viewer.h"

namespace plinth::danji {
namespace {

using namespace testing;
using sample::Fault;

constexpr const char* NeighbourTitle = "보기마을 푸른숲(1,234세대)";

class Surroundings : public Viewer {
protected:
    // The memory size decides how much is loaded: with the default 6000 the service gets four
    // requests for surroundings, with 4000 only one.
    void Open(int memoryMb = 6000) {
        Launch({.memoryMb = memoryMb});
        WaitFor(DanjiCameraState::DanjiView);
    }

    static DanjiAreaBuildings& Town() { return *Service<Scenes>().FindComponent<DanjiAreaBuildings>(); }

    // The first child has to be the neighbour that the title belongs to, since the pivot goes to
    // the one and the wait is for the other.
    void PanToNeighbour() {
        const SceneObject& neighbour = Town().Object().Require("AroundDanjis").Child(0);
        Service<Scenes>().FindComponent<IDanjiCameraController>()->ForcePivotTo(neighbour.Position(), [] {});
        WaitText(NeighbourTitle);
    }

    static Color TitleColor() {
        return Town().Object().Require<Panel>("Canvas/Title보기마을 푸른숲/Button").GetColor();
    }

    void WaitForRings() {
        // Looks straight down from a height of 1000 at x = 1000. As long as the ray meets land the
        // rings are not in place; the wait ends when it meets none.
        const Ray ontoNearTile{{1000, 1000, 0}, axis::Down};
        WaitUntil([&] { return !Physics::Raycast(ontoNearTile, Infinity, LayerMask::Of(DanjiLayer::ExtendLand)); },
                  "the rings to be placed");
    }
};

}  // namespace

TEST_F(Surroundings, ATapHighlightsANeighbourAndADragLetsItGo) {
    Open();
    PanToNeighbour();
    const MeshRenderer& buildings =
        Town().Object().Require<MeshRenderer>("AroundBuildings/[AreaDanji:보기마을 푸른숲]");
    const Color plain = buildings.SharedMaterial()->GetColor();
    service.ForgetRequests();

    // The second round selects the same neighbour again, and the single request expected at the
    // end shows that the plan is kept from the first.
    for (int round = 0; round < 2; ++round) {
        TapText(NeighbourTitle);
        WaitUntil([] { return TitleColor() == Color::Hex(0x111111); }, "the selection");
        Seconds(2);
        // Taken while the neighbour is selected, because SelectedDanji() is empty after the drag.
        // The decal itself stays and is only switched off.
        const SceneObject& decal = Town().SelectedDanji()->Object().Require("Decal");
        EXPECT_GT(decal.TryGet<MeshRenderer>()->mesh->TriangleCount(), 0);
        EXPECT_TRUE(decal.ActiveSelf());
        EXPECT_EQ(buildings.SharedMaterial()->GetColor(), Town().selectedDanjiColor);

        Drive().Drag({100, 700}, {131, 700});
        EXPECT_FALSE(Town().SelectedDanji());
        EXPECT_FALSE(decal.ActiveSelf());
        EXPECT_EQ(buildings.SharedMaterial()->GetColor(), plain);
        EXPECT_EQ(TitleColor(), colors::White);
    }
    EXPECT_THAT(service.Requests("/decal_json"), SizeIs(1));
}

TEST_F(Surroundings, OnlyABuildingInFrontOfANeighbourHidesItsTitle) {
    Open();
    PanToNeighbour();
    Seconds(2);
    const Bounds roofs = Town().Object().GetComponentInChildren<DanjiAroundDong>()->WorldBounds();

    // Just a collider on the buildings' layer, with nothing to draw, so the title must react to
    // the collider alone.
    SceneObject& building = SceneObject::Create("Building");
    building.SetLayer(DanjiLayer::DanjiDong);
    building.AddComponent<BoxCollider>(Bounds::FromCenter({}, Vec3(8)));
    // The direction has length one, so these are distances from the top of the roofs: -20 puts the
    // box behind them as the camera sees it and the title stays, 20 puts it in front and the title
    // goes.
    for (const auto& [towardsCamera, titles] : {std::pair{-20.f, 1}, {20, 0}}) {
        const Vec3 anchor = WithY(roofs.Center(), roofs.max.y);
        building.SetPosition(anchor + Normalized(Camera::Main()->Object().Position() - anchor) * towardsCamera);
        Frames(10);
        EXPECT_EQ(std::ranges::count(VisibleTexts(), NeighbourTitle), titles);
    }
}

TEST_F(Surroundings, ANeighbourWhosePlanFailsLeavesTheScreenFreeForAnotherTry) {
    Open();
    PanToNeighbour();
    service.Inject("/decal_json", Fault::Status(500));
    TapText(NeighbourTitle);
    // Waits for a second request, so at least one failure has been met and followed by another
    // attempt before the title is checked.
    WaitUntil([&] { return service.Requests("/decal_json").size() > 1; }, "the request");
    Seconds(2);
    EXPECT_EQ(TitleColor(), colors::White);

    // The tap is the same as before, so a selection left half done by the failure would show here.
    service.Heal();
    TapText(NeighbourTitle);
    WaitUntil([] { return TitleColor() != colors::White; }, "the selection");
}

TEST_F(Surroundings, ANeighbourWithoutAPlanIsSelectedAllTheSame) {
    Open();
    PanToNeighbour();
    // A 404 does not stop the selection, unlike the 500 in the test above.
    for (const char* route : {"/decal_json", "/decal_image"})
        service.Inject(route, Fault::Status(404));
    TapText(NeighbourTitle);
    WaitUntil([] { return TitleColor() != colors::White; }, "the selection");
}

TEST_F(Surroundings, ARingThatFailsLeavesTheOthersForTheWindowView) {
    service.Inject("/around?distance=2", Fault::Status(500));
    Open();
    WaitForRings();

    SceneObject& rings = Town().Object().Require("ExtendAroundBuildings");
    // The ring at distance 2 is lost, yet the others have been built. They stay hidden in the
    // complex view until a unit's window view switches them on.
    EXPECT_GT(rings.ChildCount(), 10);
    EXPECT_THAT(service.Requests("/around"), SizeIs(4));
    EXPECT_FALSE(rings.ActiveSelf());

    TapText("106동");
    WaitFor(DanjiCameraState::DongView);
    Seconds(1);
    TapText("1902호");
    WaitFor(DanjiCameraState::WindowView);
    EXPECT_TRUE(rings.ActiveSelf());
}

TEST_F(Surroundings, ASmallDeviceAsksForNoRings) {
    Open(4000);
    // Also ends without rings, so the count below is taken at the same stage as on a larger
    // device.
    WaitForRings();
    EXPECT_THAT(service.Requests("/around"), SizeIs(1));
}

}  // namespace plinth::danji
