/*
 * Lays out a range of room types and checks the levels of each: pieces and the space beside
 * openings must keep out of the walls, and the furniture of all levels together must match the
 * type's rooms.
 */
#include "sample/interiors/LayoutMeshes.h"

#include "sample/model/Plan.h"

#include <gmock/gmock.h>

namespace plinth::sample {
namespace {

namespace f = content::furnishings;
using namespace flats;

// The area is first shrunk by 0.5 on each side, so a piece that merely touches a wall still counts
// as clear.
bool IsClearOfWalls(const std::vector<Rect>& walls, const Rect& area) {
    return std::ranges::none_of(walls, [&](const Rect& wall) { return wall.Intersects(Grown(area, -0.5f)); });
}

TEST(SampleLayouts, AreFullyFurnishedWithNothingInAWallAndNoOpeningAgainstOne) {
    for (const RoomType& type :
         {Rental52A, Flat59A, Flat80A, Flat84B, Flat101A, Flat112A, Flat114B, Flat134A, Duplex198D}) {
        SCOPED_TRACE(type.name);
        // Keyed by address, so pieces must point to the shared furnishings themselves. The counts
        // add up over the levels of a duplex.
        std::map<const content::Furnishing*, int> count;
        const std::vector<Layout> levels = LayoutsOf(type);
        EXPECT_EQ(levels.size(), type.levels);

        for (const Layout& layout : levels) {
            const std::vector<Rect> walls = WallAreas(layout);
            for (const Piece& piece : layout.pieces) {
                ++count[piece.furnishing];
                EXPECT_TRUE(IsClearOfWalls(walls, piece.Area())) << piece.furnishing->name;
            }
            for (const Opening& opening : layout.openings) {
                for (const float side : {-1.f, 1.f}) {
                    // Tests a strip 4 deep just off either face: for a depth of 20 its centre lies
                    // 15 from the middle, so it spans 13 to 17.
                    const Vec2 beside = opening.middle + Towards(opening.facing) * side * (opening.depth / 2 + 5);
                    EXPECT_TRUE(IsClearOfWalls(walls, Facing(beside, {opening.width, 4}, opening.facing)))
                        << opening.middle.x << ", " << opening.middle.y;
                }
            }
        }

        // One bedroom may be a study.
        EXPECT_GE(count[&f::DoubleBed] + count[&f::SingleBed], std::max(type.bedrooms - 1, 1));
        EXPECT_EQ(count[&f::Toilet], type.bathrooms);
        EXPECT_EQ(count[&f::WashBasin], type.bathrooms);
        EXPECT_EQ(count[&f::Table], 1);
    }
}

}  // namespace
}  // namespace plinth::sample
