#pragma once

#include "engine/math/Vector.h"

#include <string>

namespace plinth::sample {

/// A kind of flat.
///
/// Its plan is a plain rectangle of `size`, centred on the origin, with the living-room front to the south (-z).
/// Placements put that origin at the middle of a unit and turn and mirror the plan to match, at scale 1.
struct RoomType {
    int id = 0;
    /// The supply area in whole square metres and a letter.
    std::string name;
    float supplyArea = 0;
    float exclusiveArea = 0;
    /// Width along the front, and depth, in metres.
    Vec2 size;
    int bedrooms = 0;
    int bathrooms = 0;
    int levels = 1;
    bool rental = false;
    bool officetel = false;
};

constexpr float SquareMetresPerPyeong = 3.3058f;

namespace flats {
inline const RoomType Rental52A{1, "52A", 52.31f, 36.84f, {6.6f, 8.4f}, 1, 1, 1, true};
inline const RoomType Flat59A{2, "59A", 59.72f, 44.91f, {7.8f, 8.4f}, 2, 1};
inline const RoomType Flat80A{3, "80A", 80.45f, 59.96f, {10.2f, 8.4f}, 3, 2};
inline const RoomType Flat84B{4, "84B", 84.12f, 62.35f, {9.6f, 9.3f}, 3, 2};
inline const RoomType Flat101A{5, "101A", 101.28f, 74.88f, {11.4f, 9}, 3, 2};
inline const RoomType Flat112A{6, "112A", 112.47f, 84.97f, {12.6f, 9.3f}, 3, 2};
inline const RoomType Flat114B{7, "114B", 114.06f, 84.62f, {10.8f, 10.8f}, 3, 2};
inline const RoomType Flat134A{8, "134A", 134.53f, 114.2f, {14.4f, 10.2f}, 4, 2};
inline const RoomType Duplex198D{9, "198D", 198.35f, 152.7f, {10.8f, 10.8f}, 4, 3, 2};
inline const RoomType Studio38A{10, "38A", 38.2f, 19.6f, {2.9f, 8.4f}, 1, 1, 1, false, true};
/// Whatever is not a home: stair cores and open ground floors.
inline const RoomType Unassigned{0, "기타"};
}  // namespace flats

}  // namespace plinth::sample
