/*
 * Chooses the floor plans for a room type and draws them. LayoutsOf scales the type's size by 100
 * and picks a plan by levels, bedrooms and proportions. The plan derives its wall lines from that
 * size, hands them to a FlatPlanner room by room and ends with Finish. Rooms that share a wall
 * name the same line for it, so a line must be moved for both at once. PointOn and Facing are the
 * geometry used when openings and furniture are placed.
 */
#include "sample/interiors/Layout.h"

#include "sample/interiors/FlatPlanner.h"

namespace plinth::sample {
namespace {

using enum RoomUse;
using enum Side;

// Rooms are given by the middle lines of their walls: west, south, east, north.

/// From a room's corner to the middle of a door beside it.
constexpr float DoorInset = 58;
constexpr float HallWidth = 125, BalconyDepth = 130, BathWidth = 175;

float Share(float length, float share) {
    // Rounds to steps of 10: 0.28 of 1190 is 333.2 and becomes 330.
    return std::round(length * share / 10) * 10;
}

/// The master bedroom behind its balcony, in the south-east corner.
void AddMasterSuite(FlatPlanner& flat, float west, float east, float north) {
    flat.Add(Balcony, {west, 0, east, BalconyDepth}, North, (west + east) / 2, OpeningKind::WideWindow);
    // The door opens near the north end, so the caller must leave a passage along the top of the
    // west wall.
    flat.Add(MasterBedroom, {west, BalconyDepth, east, north}, West, north - DoorInset);
}

/// The entrance, the family bathroom and a utility balcony, in the north-west corner.
void AddServiceCorner(FlatPlanner& flat, float hall, float east, float north) {
    const float west = east - BathWidth, utility = north - 180;
    // The way in lies in the middle of the hall's width, clear of the bathroom, which starts only
    // at the hall's far side.
    flat.AddEntrance({0, hall, west, utility}, East, hall + HallWidth / 2);
    flat.Add(Bathroom, {west, hall + HallWidth, east, utility}, South, west + DoorInset);
    flat.Add(Balcony, {0, utility, east, north}, East, utility + 50, OpeningKind::ClosedDoor);
}

/// Living room and master bedroom to the front.
Layout TwoBay(Vec2 size, int bedrooms) {
    const float master = Share(size.x, 0.55f), hall = 460, back = hall + 135, bath = size.x - 250;
    // With one bedroom the kitchen runs on to the bathroom; with more, it stops 250 short to make
    // space for the second bedroom.
    const float kitchen = bedrooms > 1 ? bath - 250 : bath;

    FlatPlanner flat(size);
    AddMasterSuite(flat, master, size.x, hall);
    flat.AddEntrance({size.x - 135, hall, size.x, back}, West, (hall + back) / 2);
    flat.Add(Bathroom, {bath, back, size.x, size.y}, South, bath + DoorInset);
    if (bedrooms > 1)
        flat.Add(Bedroom, {kitchen, back, bath, size.y}, South, bath - DoorInset);

    // Ending 105 short of the hall line leaves a passage to the master bedroom, whose door is 58
    // below that line.
    flat.AddLounge({0, 0, master, hall - 105});
    flat.AddKitchen({0, hall, kitchen, size.y}, North);
    return flat.Finish();
}

/// A bedroom on either side of the living room, which is open to the kitchen at the back.
Layout ThreeBay(Vec2 size) {
    const float lounge = Share(size.x, 0.28f), master = Share(size.x, 0.69f), hall = Share(size.y, 0.41f);
    const float back = hall + HallWidth, kitchen = 325, bedroom = master - 115, bath = size.x - BathWidth;

    FlatPlanner flat(size);
    flat.Add(Bedroom, {0, 0, lounge, hall}, North, lounge - DoorInset);
    AddMasterSuite(flat, master, size.x, back);
    AddServiceCorner(flat, hall, kitchen, size.y);
    flat.Add(Study, {bedroom, back, bath, size.y}, South, bedroom + DoorInset);
    // This lies directly behind the master bedroom, so its south door opens from there, while the
    // dressing room is entered from the study.
    flat.Add(Bathroom, {bath, back, size.x, back + 230}, South, bath + DoorInset, OpeningKind::ClosedDoor);
    flat.Add(Dressing, {bath, back + 230, size.x, size.y}, West, back + 230 + DoorInset);

    flat.AddLounge({lounge, 0, master, hall});
    flat.AddKitchen({kitchen, back, bedroom, size.y}, North);
    return flat.Finish();
}

/// Three bedrooms and the living room along the front, and a dressing room behind the master bedroom.
Layout FourBay(Vec2 size, int bedrooms) {
    const float second = Share(size.x, 0.215f), lounge = Share(size.x, 0.42f), master = Share(size.x, 0.75f);
    const float hall = Share(size.y, 0.41f), back = hall + HallWidth, bath = size.y - 200;
    const float spare = 330, kitchen = Share(size.x, 0.46f);

    FlatPlanner flat(size);
    flat.Add(Bedroom, {0, 0, second, hall}, North, second - DoorInset);
    // The two doors sit 58 on either side of the shared wall, next to each other on the hall.
    flat.Add(Bedroom, {second, 0, lounge, hall}, North, second + DoorInset);
    AddMasterSuite(flat, master, size.x, back);
    AddServiceCorner(flat, hall, spare, size.y);
    flat.Add(bedrooms > 3 ? Bedroom : Study, {spare, back, kitchen, size.y}, South, spare + DoorInset);
    flat.Add(Dressing, {master, back, size.x, bath}, South, master + 130, OpeningKind::Archway);
    // The door is in line with the archway, so the bathroom is reached straight through the
    // dressing room.
    flat.Add(Bathroom, {master, bath, size.x, size.y}, South, master + 130, OpeningKind::ClosedDoor);

    flat.AddLounge({lounge, 0, master, hall});
    flat.AddKitchen({kitchen, back, master, size.y}, North);
    return flat.Finish();
}

enum class Storey { Only, Lower, Upper };

/// Nearly square: the kitchen lies along the side, behind the living room, and the small bedrooms look to the back.
Layout Square(Vec2 size, Storey storey) {
    const float master = Share(size.x, 0.46f), suite = size.x - BathWidth, hall = Share(size.y, 0.42f),
                back = hall + 140;
    const float kitchen = Share(size.x, 0.31f), bath = std::round((kitchen + suite) / 2), last = bath + BathWidth;
    const float utility = size.y - 140, closet = back + 240;

    FlatPlanner flat(size);
    flat.Add(MasterBedroom, {master, 0, suite, hall}, North, master + DoorInset);
    flat.Add(Balcony, {suite, 0, size.x, 150}, West, 95, OpeningKind::ClosedDoor);
    flat.Add(storey == Storey::Upper ? Dressing : Bathroom, {suite, 150, size.x, hall}, West, hall - DoorInset,
             OpeningKind::ClosedDoor);
    flat.Add(Balcony, {0, utility, kitchen, size.y}, South, kitchen - DoorInset, OpeningKind::ClosedDoor);
    flat.Add(Bathroom, {bath, back, last, closet}, South, bath + DoorInset);
    flat.Add(Bedroom, {last, back, size.x, size.y}, South, last + DoorInset);
    flat.Add(Dressing, {bath, closet, last, size.y}, East, closet + 70, OpeningKind::Archway);

    // Both storeys of a flat use the same lines here, so the stairs up and the stairs down lie
    // over each other.
    if (storey == Storey::Only)
        flat.Add(Study, {kitchen, back, bath, size.y}, South, bath - DoorInset);
    else
        flat.Add(storey == Storey::Lower ? StairsUp : StairsDown, {kitchen, back, bath, size.y}, South, bath - 75,
                 OpeningKind::Passage);

    flat.AddLounge({0, 0, master, hall});
    // The upper storey has no entrance or kitchen; a library takes the kitchen's corner.
    if (storey == Storey::Upper) {
        flat.AddLibrary({0, back, kitchen, utility});
    } else {
        flat.AddEntrance({size.x - 135, hall, size.x, back}, West, (hall + back) / 2);
        flat.AddKitchen({0, hall, kitchen, utility}, West);
    }
    return flat.Finish();
}

}  // namespace

Vec2 PointOn(const Rect& area, Side side, float along) {
    Vec2 point = area.Center() + Towards(side) * area.Size() / 2.f;
    // Only the coordinate along the side is replaced, and it is not kept within the area.
    point[AxisAlong(side)] = along;
    return point;
}

Rect Facing(Vec2 middle, Vec2 size, Side facing) {
    // The size is given as seen from the front, width then depth, so facing east or west swaps the
    // two.
    const Vec2 half = (AxisAlong(facing) == 0 ? size : Vec2(size.y, size.x)) / 2.f;
    return {middle - half, middle + half};
}

std::vector<Layout> LayoutsOf(const RoomType& type) {
    constexpr float FourBayWidth = 1200, MostSquareRatio = 1.1f;
    const Vec2 size = glm::round(type.size * 100.f);

    // These types have no plan, so the caller must be ready for an empty list.
    if (type.officetel || type.bedrooms == 0)
        return {};
    if (type.levels > 1)
        return {Square(size, Storey::Lower), Square(size, Storey::Upper)};
    if (type.bedrooms < 3)
        return {TwoBay(size, type.bedrooms)};
    // Reached only with three or more bedrooms on a single level. A flat of 1000 by 950 counts as
    // square, since 950 times 1.1 is 1045.
    if (size.x < size.y * MostSquareRatio)
        return {Square(size, Storey::Only)};
    return {size.x < FourBayWidth ? ThreeBay(size) : FourBay(size, type.bedrooms)};
}

}  // namespace plinth::sample
