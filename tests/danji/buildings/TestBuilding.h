/*
 * Builds the input of BuildFacade from plain boxes. Each Add appends one room type, one unit and
 * one transform, so the same index finds them in all three lists, and Build turns what has
 * gathered into a Facade. The data stays public so that a test can alter it between the two.
 */
#pragma once

#include "danji/buildings/geometry/Facade.h"

namespace plinth::danji {

/// The data of a building, made of boxes whose living rooms look north.
struct TestBuilding {
    // Six points for each of four sides, 24 in all. Left and right are as seen from outside, and
    // both triangles run clockwise from there.
    static Polygon Walls(const Bounds& box) {
        const Vec2 corners[] = {XZ(box.min), {box.max.x, box.min.z}, XZ(box.max), {box.min.x, box.max.z}};
        Polygon points;
        for (int i = 0; i < 4; ++i) {
            const Vec2 left = corners[i], right = corners[(i + 1) % 4];
            const Vec3 bottomRight = FromXZ(right, box.min.y), topLeft = FromXZ(left, box.max.y);
            points.insert(points.end(), {bottomRight, FromXZ(left, box.min.y), topLeft, topLeft,
                                         FromXZ(right, box.max.y), bottomRight});
        }
        return points;
    }

    // Two triangles, clockwise from above, at the height of the box's upper corner.
    static Polygon Top(const Bounds& box) {
        const Vec3 near = WithY(box.min, box.max.y);
        return {near, {box.min.x, box.max.y, box.max.z}, box.max, near, box.max, {box.max.x, box.max.y, box.min.z}};
    }

    /// With one unit on its lowest floor.
    TestBuilding& Add(const Bounds& box, int roomTypeId = 1) {
        // The top comes first and the walls second; tests reach the walls as Coordinates[1].
        dong.roomTypes.push_back({.meta = {roomTypeId}, .Coordinates = {Top(box), Walls(box)}});

        // Ids count from 1 and tie the unit to its transform, so the id is taken before the unit
        // is added.
        const int id = int(units.building.hos.size()) + 1;
        // The unit is one floor of 3 at the bottom of the box, however tall the box is.
        units.building.hos.push_back({.meta = {.ho_id = id, .룸타입id = roomTypeId, .높이 = 3, .층갯수 = 1},
                                      .Coordinates = Walls({box.min, WithY(box.max, box.min.y + 3)})});
        units.transforms.push_back({.ho_id = id, .Angle = 0});
        return *this;
    }

    Facade Build() const { return BuildFacade(dong, units); }

    DanjiDongData dong;
    DanjiDongHoData units;
};

}  // namespace plinth::danji
