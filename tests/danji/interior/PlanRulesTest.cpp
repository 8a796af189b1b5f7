/*
 * Checks the rules that place and turn a level, read its number from a model's name and make
 * meshes from plan data. The tests call plain functions on small hand-made values, so they need no
 * scene or engine fixture.
 */
#include "danji/buildings/units/DanjiHoModel.h"
#include "danji/interior/GroundPlanBuilder.h"
#include "danji/interior/LevelPlacement.h"

#include <gmock/gmock.h>

namespace plinth::danji {
namespace {

TEST(LevelPlacement, PutsALevelsMiddleInTheMiddleOfItsStoreyWithOffsetsAlongTheWorld) {
    const Bounds box{{10, 20, 30}, {22, 25.8f, 40}};
    DanjiHoMeta meta;
    meta.높이 = 5.8f;
    meta.층갯수 = 2;
    DanjiHoTransformData placement;
    placement.OffsetX = 0.5f;
    placement.FlipX = true;

    // Two storeys share 5.8 m, so the middle of level 1 is at 20 + 1.5 * 2.9 = 24.35. The offset
    // takes x from 16 to 16.5 although FlipX is set.
    const Vec3 origin = LevelOrigin(box, meta, 1, placement);
    EXPECT_LT(Distance(origin, Vec3(16.5f, 24.35f, 35)), 1e-4);
    // From centimetres the point becomes (1, 1.2, 2), the flip makes its x -1, and the turn by 90
    // degrees gives (2, 1.2, 1).
    EXPECT_LT(
        Distance(MultiplyPoint(LevelMatrix(box, meta, 1, placement, 90), {100, 120, 200}), origin + Vec3(2, 1.2f, 1)),
        1e-4);

    // A count of zero is treated as one storey, whose middle is 20 + 5.8 / 2.
    meta.층갯수 = 0;
    EXPECT_NEAR(LevelOrigin(box, meta, 0, placement).y, 22.9, 1e-4);
}

TEST(LevelPlacement, TurnsTheLivingRoomToTheFacingUnlessThePlacementHasAnAngle) {
    const WindowPoint east{"", {1, 0, 0}, {}, true}, west{"", {-1, 0, 0}, {}, true}, kitchen{"", {0, 0, -1}, {}, false};
    // East is heading 90 and west 270, so a facing of 180 needs a turn of 90, or of -90 wrapped to
    // 270.
    EXPECT_NEAR(InitialAngle(std::array{kitchen, east}, 180), 90, 1e-3);
    EXPECT_NEAR(InitialAngle(std::array{west}, 180), 270, 1e-3);
    EXPECT_EQ(InitialAngle(std::array{kitchen}, 180), 180);

    DanjiHoTransformData placement;
    EXPECT_EQ(PlacedAngle(placement, 90), 90);
    // Zero is an angle in its own right and must not be read as unset.
    placement.Angle = 0;
    EXPECT_EQ(PlacedAngle(placement, 90), 0);
}

TEST(LevelOfModel, IsTheNumberAfterThePrefixOrElseZero) {
    const std::pair<std::string_view, int> cases[] = {
        {"12_Level1", 1}, {"12-floor7", 7}, {"12_Level1b", 0}, {"12_Level", 0}, {"12", 0}};
    for (auto [name, level] : cases)
        EXPECT_EQ(LevelOfModel(name, 12), level) << name;
}

TEST(MeshFromPlan, RefusesBadTrianglesAndProjectsTextureCoordinatesThatDoNotFit) {
    const std::vector<Vec3> wall{{0, 0, 0}, {0, 120, 0}, {480, 0, 0}}, floor{{0, 0, 0}, {0, 0, 240}, {480, 0, 0}};
    for (const std::vector<int>& triangles : {std::vector<int>{}, {0, 1}, {0, 1, 3}, {0, -1, 2}})
        EXPECT_EQ(MeshFromPlan({"Wall", wall, triangles, {}}), nullptr);

    // One coordinate for three vertices does not fit, so it is replaced: 120 up the wall, or 240
    // along the floor, spans one unit, and 480 across spans two.
    for (const std::vector<Vec3>& vertices : {wall, floor}) {
        const std::vector<Vec2> uvs = MeshFromPlan({"Wall", vertices, {0, 1, 2}, {{9, 9}}})->Uvs();
        EXPECT_NEAR(Distance(uvs[0], uvs[1]), 1, 1e-4);
        EXPECT_NEAR(Distance(uvs[0], uvs[2]), 2, 1e-4);
    }

    const std::vector<Vec2> given{{1, 2}, {3, 4}, {5, 6}};
    EXPECT_EQ(MeshFromPlan({"Wall", wall, {0, 1, 2}, given})->Uvs(), given);
}

}  // namespace
}  // namespace plinth::danji
