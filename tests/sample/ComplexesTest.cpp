/*
 * Checks that the sample's generated geometry agrees with the plans behind it: solids, unit
 * placements, the ground mask and a terrain tile. Points turns a solid into y-up vertices, from
 * which a mesh and its normals are built. The other tests look complexes up by id, derive a reply
 * or an image from them or read a bundled mesh, and compare the result point by point with the
 * plan.
 */
#include "sample/complexes/Complexes.h"

#include "engine/assets/Archive.h"
#include "engine/assets/Json.h"
#include "engine/geometry/Gltf.h"
#include "engine/system/Files.h"
#include "sample/pictures/Maps.h"
#include "sample/replies/BuildingReplies.h"

#include <gmock/gmock.h>

namespace plinth::sample {
namespace {

std::vector<Vec3> Points(const Solid& solid) {
    std::vector<Vec3> points;
    // Three floats make a point with the height last; swapping the last two puts the height in y,
    // so (1, 2, 3) becomes (1, 3, 2).
    for (auto value = solid.Values().begin(); value != solid.Values().end(); value += 3)
        points.emplace_back(value[0], value[2], value[1]);
    return points;
}

TEST(SampleSolid, FacesLookOutwardsAndWallsStartAtTheBottomRight) {
    const Footprint footprint{{{40, -70}, 23}, {12, 9}};
    for (WallOrder order : {WallOrder::Facade, WallOrder::Plain}) {
        const Mesh mesh = Mesh::FromTriangleList(Points(Solid(order).Box(footprint, 3, 6).Bottom(footprint, 3)));
        const std::vector<Vec3>&points = mesh.Positions(), &normals = mesh.Normals();
        for (std::size_t i = 0; i < points.size(); ++i) {
            // A box is convex, so each normal must point away from its centre.
            EXPECT_GT(Dot(normals[i], points[i] - mesh.LocalBounds().Center()), 0) << i;
            // The first 24 vertices are the walls: four walls of two triangles with three vertices
            // each.
            EXPECT_TRUE(i >= 24 || normals[i].y == 0) << "walls are found by an exact comparison";
        }

        const Vec3 right = Cross(axis::Up, -normals[0]);
        // Seen from outside, the first triangle runs from the bottom right to the bottom left, 12
        // apart like the footprint's width, then up to the top left.
        EXPECT_NEAR(Dot(points[0] - points[1], right), 12, 1e-3);
        EXPECT_EQ(points[2], WithY(points[1], 6));
        // Facade order repeats the top left corner to begin the second triangle, while plain order
        // goes on at the top right.
        EXPECT_EQ(points[3], order == WallOrder::Facade ? points[2] : WithY(points[0], 6));
    }
}

TEST(SampleComplexes, EveryFormOfPlacementTurnsThePlansFrontTheWayItsUnitFaces) {
    for (const Building& building : FindComplex(1004)->buildings) {
        const Json reply = UnitsReply(building);
        for (const Json& placement : reply["transforms"]) {
            const std::string key = placement["Key"];
            const auto unit = std::ranges::find_if(building.units, [&](const Unit& candidate) {
                // A unit without a name is skipped, since its prefix would match the keys of named
                // units too.
                return !candidate.name.empty() && key.starts_with(building.name + "_" + candidate.name);
            });
            // The reply must list its units in the order of building.units, as the index of one is
            // used in the other.
            const float facing = reply["building"]["hos"][unit - building.units.begin()]["meta"]["향"];
            const Place& place = building.StackOf(*unit).footprint.place;
            EXPECT_LT(Distance(place(Vec2(0, -1)), Place{place.position, facing}(Vec2(0, 1))), 1e-3) << key;

            // An angle of -1 gives way to the unit's facing less half a turn, so a facing of 270
            // yields 90.
            const float angle = placement["Angle"] == -1 ? facing - 180 : placement["Angle"].get<float>();
            const Vec2 flips{placement["FlipX"] ? -1 : 1, placement["FlipZ"] ? -1 : 1};
            const Vec2 corner{building.StackOf(*unit).mirrored ? -1 : 1, -1};
            // Mirroring may come as FlipX alone or as FlipZ with a half turn: (1, -1) flipped in z
            // is (1, 1), which the half turn takes to (-1, -1), the mirrored corner.
            EXPECT_LT(Distance(place(corner), Place{place.position, angle}(Vec2(1, -1) * flips)), 1e-3) << key;
        }
    }
}

TEST(SampleComplexes, BuildingsStandOnPavingAndPlantsInGrass) {
    for (int id : ComplexIds()) {
        const Complex& complex = *FindComplex(id);
        const Image mask = DrawMask(complex.grounds, 2048);
        const Rect area = complex.grounds.MaskArea();
        const auto groundAt = [&](Vec2 point) {
            // Rounding to whole steps absorbs slight blending between neighbouring pixels before
            // the value is read as a kind of ground.
            const float steps = mask.Sample((point - area.min) / area.Size()).r * 255 / content::GroundMaskStep;
            return GroundMask(RoundToInt(steps) * content::GroundMaskStep);
        };

        for (const Building& building : complex.buildings)
            for (const Stack& stack : building.stacks)
                for (Vec2 corner : stack.footprint.Corners())
                    EXPECT_EQ(groundAt(corner), GroundMask::WalkRoad) << id << " " << building.name;
        for (const Facility& facility : complex.grounds.facilities)
            if (facility.name.ends_with("나무"))
                for (Vec2 point : facility.points)
                    EXPECT_EQ(groundAt(point), GroundMask::Grass) << id;
    }
}

TEST(SampleComplexes, TheOwnTerrainTileLiesUnderTheInnerTownInTheGroundsUnits) {
    const Town& town = FindComplex(1001)->town;
    const auto bundle = ReadFile(ShareDirectory() / "plinth-sample/assetbundle/android/danji/gis/1001");
    const MeshPtr tile = ReadGlb(ReadArchive(bundle.value()).at("1001.glb")).at(0);

    for (std::size_t i = 0; i < tile->VertexCount(); ++i) {
        // The tile is in hundredths with x and z reversed: (500, 20, -300) becomes (-5, 0.2, 3).
        const Vec3 world = tile->Positions()[i] * Vec3(-0.01f, 0.01f, -0.01f);
        ASSERT_NEAR(world.y, town.Height(XZ(world)), 0.01);
        ASSERT_GT(tile->Normals()[i].y, 0.99f);
    }

    const Rect reach{XZ(tile->LocalBounds().min) / 100.f, XZ(tile->LocalBounds().max) / 100.f};
    for (const TownBuilding& building : town.rings[0])
        for (Vec2 corner : building.footprint.Corners())
            ASSERT_TRUE(reach.Contains(corner));
}

}  // namespace
}  // namespace plinth::sample
