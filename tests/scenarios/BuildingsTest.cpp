/*
 * Launches the viewer on a complex and examines its buildings as they stand in the scene: their
 * height on the land, facade, colliders and floating titles. Open starts the viewer and waits for
 * the overview of the complex; Dong and TitleOf then read a building and its title by number. The
 * tests change filters, add an obstacle or tap a title, let some time or frames pass where the
 * scene needs it, and read the titles again.
 */
#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/labels/DongLabels.h"
#include "danji/buildings/labels/DongTitle.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "framework/util/DanjiLayer.h"
#include "framework/util/VectorExt.h"
#include "tests/scenarios/Viewer.h"
#include "ui/helpers/UiState.h"

#include <gmock/gmock.h>
#include <set>

namespace plinth::danji {
namespace {

using namespace testing;

class Buildings : public Viewer {
protected:
    // The default memory is enough for roof tops. The first test launches again with 1000 to see
    // them left out.
    void Open(int memoryMb = 4000) {
        Launch({.danjiId = "1002", .memoryMb = memoryMb});
        WaitFor(DanjiCameraState::DanjiView);
        Seconds(1);
    }

    static DanjiDongRenderer& Dong(const std::string& number) {
        return Service<Scenes>().Find("Danji/" + number)->Require<DanjiDongRenderer>();
    }

    /// The texts of a building's title; none while it cannot be seen.
    static std::vector<std::string> TitleOf(const std::string& number) {
        std::vector<std::string> texts;
        // A hidden title keeps its object and texts and is only scaled to zero, so the scale has
        // to be checked before reading them.
        if (SceneObject& title = Dong(number).Labels().Title().Object(); title.LocalScale().x > 0) {
            for (const Ref<Text>& text : title.GetComponentsInChildren<Text>())
                texts.push_back(text->PlainText());
        }
        return texts;
    }
};

TEST_F(Buildings, StandOnTheirHighestLandWithRoofTopsIfTheDeviceAffordsThem) {
    Open();
    for (const auto& dong : Service<Scenes>().FindComponents<DanjiDongRenderer>()) {
        const Bounds land = Bounds::Of(DanjiDongRenderer::GetLandPoints(dong->GetBoundPoints()));
        EXPECT_GT(land.max.y, 0);
        // Allows for the 0.1 m plus a hundredth for rounding.
        EXPECT_NEAR(dong->Object().Position().y, land.max.y, 0.11) << "the ground has sunk by 0.1 m since";
        // The part under the building must reach below its lowest land point, or a gap would show
        // on a slope. With land from 2 to 5, the building stands at about 5 and this part ends
        // below 2.
        EXPECT_LT(dong->Object().Require<MeshRenderer>("[DongProp]").WorldBounds().min.y, land.min.y);
        EXPECT_TRUE(dong->Object().FindChild("[RoofTop_0]"));
    }

    Open(1000);
    EXPECT_FALSE(Dong("101").Object().FindChild("[RoofTop_0]"));
}

TEST_F(Buildings, ShowTheFrontOfTheFacadeWhereTheLivingRoomsOfTheirModelsLookOut) {
    Open();
    const DanjiDongRenderer& building = Dong("101");
    std::set<float> headings;
    for (const DanjiHoData& ho : building.BuildingData().hos)
        headings.insert(ho.meta.향);
    // The facade is compared with a single front, which only makes sense if all units of the
    // building face the same way.
    ASSERT_THAT(headings, SizeIs(1));
    const Vec3 front = Euler(0, *headings.begin(), 0) * axis::Forward;

    // The texture's columns: the front, the back and the sides.
    std::map<int, int> frontWalls;
    const Mesh& facade = building.FacadeMesh();
    // Each three vertices form a triangle of their own, so the first one's normal speaks for all
    // three.
    for (std::size_t i = 0; i < facade.VertexCount(); i += 3) {
        // Keeps walls within about 8 degrees of the front.
        if (CosSimilarity(facade.Normals()[i], front) < 0.99f)
            continue;
        const auto uvs = std::span(facade.Uvs()).subspan(i, 3);
        // Columns are a quarter of the texture wide. Averaging keeps corners on a border from
        // being counted in the next column: 0, 0.25 and 0.25 average 0.167, which gives column 0.
        ++frontWalls[int((uvs[0].x + uvs[1].x + uvs[2].x) / 3 / 0.25f)];
    }
    EXPECT_GT(frontWalls[0], 0);
    EXPECT_EQ(frontWalls[1], 0);
}

TEST_F(Buildings, StopRaysAtTheirEdgesAndAtTheirLiftRooms) {
    Open();
    SceneObject& building = Dong("101").Object();
    for (const char* part : {"[Outline]", "[RoofTop_0]"}) {
        const Mesh& mesh = *building.Require<MeshRenderer>(part).mesh;
        for (std::size_t i = 0; i < mesh.VertexCount(); i += 3) {
            // Leaves out faces that look upwards, since the ray is meant for the walls.
            if (mesh.Normals()[i].y > 0)
                continue;

            // Slantwise from above, at a point of a wall that is very near the top of its triangle.
            const auto corners = std::span(mesh.Positions()).subspan(i, 3);
            const Vec3 highest = std::ranges::max(corners, {}, [](Vec3 corner) { return corner.y; });
            // Moves 0.2 percent of the way from the top corner to the triangle's middle, so the
            // target lies just inside the wall.
            const Vec3 target = building.TransformPoint(Lerp(highest, Average(corners), 0.002f));
            // For an upright wall the ray starts one unit out and one up, and ends a hundredth
            // behind the surface. A collider slightly lower or narrower than the drawn wall would
            // let it pass.
            const Vec3 slant = mesh.Normals()[i] + axis::Up;
            EXPECT_TRUE(Physics::Linecast(target + slant, target - slant * 0.01f, LayerMask::Of(DanjiLayer::DanjiDong)))
                << part << " " << i;
        }
    }
}

TEST_F(Buildings, TitlesCountWhatPassesTheFiltersAndGoWithTheirRoomTypes) {
    Open();
    EXPECT_THAT(TitleOf("101"), ElementsAre("101동", "7F", "4"));

    // An empty set of trade types lets no listing through, so the count goes while name and floors
    // stay. This shows at once, whereas the room type filter below is given a second.
    UiHelper::State().TradeTypeFilterChange("", {}, false);
    EXPECT_THAT(TitleOf("101"), ElementsAre("101동", "7F"));

    // Copied, because the full list is needed again to restore the filter at the end.
    const std::vector<RoomTypeData> all = UiHelper::State().EnableRoomTypes;
    std::vector<RoomTypeData> elsewhere = all;
    // Drops each type that building 101 has units of, so that filtering by the rest leaves it with
    // none.
    std::erase_if(elsewhere, [](const RoomTypeData& type) {
        return Dong("101").GetHoCountByRoomTypes({&type.roomTypeId, 1}) > 0;
    });
    UiHelper::State().RoomTypeFilterChange(elsewhere, false);
    Seconds(1);
    EXPECT_THAT(TitleOf("101"), IsEmpty());
    EXPECT_THAT(TitleOf("103"), Contains("103동"));

    UiHelper::State().RoomTypeFilterChange(all, true);
    Seconds(1);
    EXPECT_THAT(TitleOf("101"), Contains("101동"));
}

TEST_F(Buildings, ATitleHidesBehindAnotherBuildingAndOpensItsOwn) {
    Open();
    SceneObject& blocker = SceneObject::Create("Blocker");
    blocker.SetLayer(DanjiLayer::DanjiDong);
    // A tenth of the way from the title to the camera, on the buildings' own layer, so the box
    // covers the title as another building would.
    blocker.SetPosition(Lerp(Dong("103").Labels().TitleAnchor(), Camera::Main()->Object().Position(), 0.1f));
    blocker.AddComponent<BoxCollider>(Bounds::FromCenter({}, Vec3(8)));
    Frames(10);
    EXPECT_THAT(TitleOf("103"), IsEmpty());

    // The blocker has to go first, as a hidden title could not be tapped.
    Destroy(blocker);
    TapText("103동");
    WaitFor(DanjiCameraState::DongView);
    EXPECT_TRUE(Dong("103").IsSelected());
    EXPECT_THAT(TitleOf("101"), IsEmpty());
}

}  // namespace
}  // namespace plinth::danji
