/*
 * Drives the viewer to the grounds of a danji and checks what stands there: labels and trees once
 * a building is chosen, the slots and cars of a car park, and the paint and equipment of
 * playgrounds. Open returns only once the camera is in DanjiView. Ground and First dereference
 * what they find straight away, so they are called after it.
 */
#include "danji/environment/DanjiGround.h"
#include "danji/environment/facilities/kinds/DanjiFacilityParking.h"
#include "danji/environment/facilities/kinds/DanjiFacilityTreeEntity.h"
#include "engine/Engine.h"
#include "engine/render/DecalProjector.h"
#include "engine/scene/Scenes.h"
#include "tests/scenarios/Viewer.h"

namespace plinth::danji {
namespace {

using namespace testing;

class Grounds : public Viewer {
protected:
    void Open(std::string danjiId, int memoryMb = 6000) {
        Launch({.danjiId = std::move(danjiId), .memoryMb = memoryMb});
        WaitFor(DanjiCameraState::DanjiView);
    }

    static DanjiGround& Ground() { return *Service<Scenes>().FindComponent<DanjiGround>(); }

    template <class T>
    static T& First() {
        return *Ground().Object().GetComponentInChildren<T>();
    }
};

TEST_F(Grounds, TagsAndSolidTreesGiveWayToTheBuildingView) {
    Open("1002");
    WaitText("지하주차장입구");

    TapText("101동");
    WaitFor(DanjiCameraState::DongView);
    EXPECT_THAT(VisibleTexts(), Not(Contains("지하주차장입구")));
    const DanjiFacilityTreeEntity& tree = First<DanjiFacilityTreeEntity>();
    EXPECT_FALSE(tree.lodGroup->Object().IsLive());

    // A copy, not a reference: the old materials must survive the season change to be compared
    // with the new ones.
    const auto spring = tree.ditherRenderer->materials;
    Ground().ChangeSeaseon(Seasons::겨울);
    EXPECT_NE(tree.ditherRenderer->materials, spring);
}

TEST_F(Grounds, ATwentyMetreCarParkHasFiveSlotsAndCarsOnlyOnHighTiers) {
    constexpr int TrianglesPerSlot = 4;
    for (const auto& [memoryMb, hasCars] : {std::pair{4000, false}, {6000, true}}) {
        Open("1002", memoryMb);
        SceneObject& carPark = First<DanjiFacilityParking>().Object();
        // Five slots of 4 triangles make 20, expected with 4000 MB and 6000 MB alike; only the
        // cars depend on memory.
        EXPECT_EQ(carPark.Require<MeshRenderer>("cars_line").mesh->TriangleCount(), 5 * TrianglesPerSlot);
        EXPECT_EQ(bool(carPark.FindDescendant("Model")), hasCars);
    }
}

TEST_F(Grounds, ANarrowPlaygroundIsPaintedButHasNoEquipment) {
    Open("1004");

    std::vector<bool> equipped;
    for (const Ref<DanjiFacility>& facility :
         Ground().Object().GetComponentsInChildren<DanjiFacility>(Inactive::Include)) {
        EXPECT_TRUE(facility->Initialized()) << facility->Name();
        if (facility->Name() != "놀이터")
            continue;

        SceneObject& paint = facility->Object().GetComponentInChildren<DecalProjector>()->Object();
        EXPECT_GT(paint.Require<MeshRenderer>().mesh->TriangleCount(), 0);
        equipped.push_back(bool(facility->Object().FindDescendant("Model")));
    }
    // In search order, the first playground has paint without a Model and the second has both.
    EXPECT_THAT(equipped, ElementsAre(false, true));
}

}  // namespace
}  // namespace plinth::danji
