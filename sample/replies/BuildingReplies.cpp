/*
 * Builds the JSON replies that describe a complex, its buildings, their units and a single home.
 * Geometry starts from stacks, which are columns of floors with one footprint and room type: they
 * become shells and roofs for a building, and a solid for each unit. A unit's placements are
 * listed beside its polygon, one for each level of its type. Room type fields are shared between
 * the complex reply and the reply for one home, and each adds its own to them.
 */
#include "sample/replies/BuildingReplies.h"

#include "engine/assets/Json.h"

namespace plinth::sample {
namespace {

// The opposite of the stack's yaw, brought back into one turn: a yaw of 270 gives 450, and so 90.
float Facing(const Stack& stack) {
    return Repeat(stack.footprint.place.yaw + 180, 360);
}

/// Two decimals, without the digits that a float gains as a double.
double Hundredths(float value) {
    return std::round(value * 100.0) / 100;
}

// The pyeong figure drops its fraction, while the title in RoomTypeJson rounds: 25.7 pyeong reads
// "25" here and "26" there.
Json AreaJson(float squareMetres) {
    return {{"m2", Hundredths(squareMetres)}, {"p", std::to_string(int(squareMetres / SquareMetresPerPyeong))}};
}

Json RoomTypeJson(const Complex& complex, const RoomType& type) {
    // Joins the rounded supply area to the last byte of the name, so "84A" with 34.2 pyeong
    // becomes "34A". The name must not be empty, and must end in a single-byte character.
    const std::string pyeong = fmt::format("{:.0f}{}", type.supplyArea / SquareMetresPerPyeong, type.name.back());
    return {{"roomTypeId", type.id},
            {"name", type.name},
            {"roomTypeTitle", {{"m2", type.name}, {"p", type.id == 0 ? type.name : pyeong}}},
            {"공급면적", AreaJson(type.supplyArea)},
            {"전용면적", AreaJson(type.exclusiveArea)},
            {"세대수", complex.Households(type)}};
}

/// For each room type, the tops of all its stacks as the first polygon, then the walls of each stack.
Json ShellJson(const Building& building) {
    std::map<int, std::vector<Solid>> polygonsByType;
    for (const Stack& stack : building.stacks) {
        // Floors count from 1, so a stack from floor 1 to 10 reaches from 0 to ten floor heights.
        const float bottom = (stack.firstFloor - 1) * FloorHeight, top = stack.lastFloor * FloorHeight;
        // The first stack of a type creates its list with one solid, which gathers the tops; later
        // stacks find that list and add to it. Two stacks of one type therefore give three
        // polygons.
        auto& polygons = polygonsByType.try_emplace(stack.type.id, 1, Solid(WallOrder::Facade)).first->second;
        polygons.front().Top(stack.footprint, top);
        polygons.emplace_back(WallOrder::Facade).Walls(stack.footprint, bottom, top);
    }

    Json types = Json::array();
    for (const auto& [typeId, polygons] : polygonsByType) {
        Json texts = Json::array();
        for (const Solid& polygon : polygons)
            texts.push_back(polygon.Base64());
        types.push_back({{"coordinatesBase64s", std::move(texts)}, {"meta", {{"룸타입id", typeId}}}});
    }
    return types;
}

void AddParapet(Solid& solid, const Footprint& roof, float bottom, float top) {
    constexpr float Thickness = 0.35f;
    // The middle line of a wall lies half its thickness inside the edge: a roof 10 m deep gives
    // 4.825, so the outer face ends at 5.
    const Vec2 edge = (roof.size - Thickness) / 2.f;
    for (float side : {-1.f, 1.f}) {
        // Two walls run the full width, and the other two are shorter by both thicknesses, so they
        // meet at the corners without overlapping.
        solid.Box(roof.Part({0, side * edge.y}, {roof.size.x, Thickness}), bottom, top);
        solid.Box(roof.Part({side * edge.x, 0}, {Thickness, roof.size.y - 2 * Thickness}), bottom, top);
    }
}

/// One polygon for each roof height, highest first. The viewer lifts all but a polygon's lowest points by half the
/// polygon's height, so they are sent that much lower than they should look.
Json RoofTopsJson(const Building& building) {
    constexpr float LiftRoomHeight = 3.6f, ParapetHeight = 1.3f;

    std::map<int, Solid, std::greater<>> byFloor;
    for (const Stack& stack : building.stacks) {
        // A stack that continues further up on the same line has no open roof, so it gets no
        // parapet.
        const bool covered = std::ranges::any_of(building.stacks, [&](const Stack& other) {
            return other.line == stack.line && other.firstFloor > stack.lastFloor;
        });
        // The tallest part at this roof height decides the lift for all parts, since they share
        // one polygon.
        const bool besideLiftRoom = std::ranges::any_of(
            building.stacks, [&](const Stack& other) { return other.IsCore() && other.lastFloor == stack.lastFloor; });
        const float roof = stack.lastFloor * FloorHeight;
        // A third of the true height is taken off, because half of the remaining two thirds is
        // that same third. A lift room of 3.6 is sent as 2.4 and raised by 1.2. A parapet of 1.3
        // beside it is sent as 0.1 and raised by the same 1.2. Without a lift room, the parapet is
        // sent as about 0.87 and raised by 0.43.
        const float lift = (besideLiftRoom ? LiftRoomHeight : ParapetHeight) / 3;
        if (stack.IsCore())
            byFloor[stack.lastFloor].Box(stack.footprint.Grown(0.2f), roof, roof + LiftRoomHeight - lift);
        else if (!covered)
            AddParapet(byFloor[stack.lastFloor], stack.footprint, roof, roof + ParapetHeight - lift);
    }

    Json texts = Json::array();
    for (const auto& [floor, solid] : byFloor)
        texts.push_back(solid.Base64());
    return {{"coordinatesBase64s", std::move(texts)}};
}

Json UnitJson(const Building& building, const Unit& unit) {
    const Stack& stack = building.StackOf(unit);
    // Height and floor count cover the whole home, so a type with two levels reports two floor
    // heights.
    Json json{{"meta",
               {{"ho_id", unit.id},
                {"동", building.name},
                {"호", unit.name},
                {"룸타입id", stack.type.id},
                {"향", Hundredths(Facing(stack))},
                {"높이", stack.type.levels * FloorHeight},
                {"층갯수", stack.type.levels}}}};

    // Units from before there were ids also have the older form of the polygon.
    const Solid solid = UnitSolid(stack, unit);
    if (unit.placement == PlacementForm::TwoPartKey)
        json["coordinates"] = solid.Values();
    else
        json["coordinatesBase64"] = solid.Base64();
    return json;
}

Json PlacementJson(const Building& building, const Unit& unit, int level) {
    const Stack& stack = building.StackOf(unit);
    // A unit flipped in depth is sent with an extra half turn and both flips inverted, which
    // cancel out. With a yaw of 30 and no mirroring, it has angle 210, FlipX and FlipZ, and ends
    // up as if at 30 with no flip.
    const bool inDepth = unit.placement == PlacementForm::FlippedInDepth;
    const float angle = Repeat(stack.footprint.place.yaw + (inDepth ? 180 : 0), 360);

    // Unit 1203 in building 101 has the key "101_1203", or "101_1203_0" for its lowest level when
    // the level is part of the key.
    std::string key = building.name + "_" + unit.name;
    if (unit.placement != PlacementForm::TwoPartKey)
        key += fmt::format("_{}", level);

    // A half turn is the same as flipping both ways.
    return {{"ho_id", unit.id},
            {"bd_id", building.id},
            {"FloorIndex", level},
            {"Key", key},
            {"Scale", 1},
            {"OffsetX", 0},
            {"OffsetZ", 0},
            {"Angle", unit.placement == PlacementForm::AngleFromFacing ? -1 : Hundredths(angle)},
            {"FlipX", stack.mirrored != inDepth},
            {"FlipZ", inDepth}};
}

}  // namespace

Json ComplexReply(const Complex& complex) {
    Json buildings = Json::array();
    for (const Building& building : complex.buildings)
        buildings.push_back({{"areaBuildingId", building.id},
                             {"name", building.name},
                             {"세대수", building.Households()},
                             {"층수", building.Floors()}});

    Json roomTypes = Json::array();
    for (const RoomType& type : complex.RoomTypes()) {
        roomTypes.push_back(RoomTypeJson(complex, type));
        // Added here and not in RoomTypeJson, so the reply for a single home doesn't carry this
        // field.
        roomTypes.back()["임대여부"] = type.rental;
    }

    return {
        {"danjiName", complex.name},         {"danjiCenter", {{"lat", complex.latitude}, {"lng", complex.longitude}}},
        {"dongs", std::move(buildings)},     {"roomTypes", std::move(roomTypes)},
        {"서비스구분", complex.serviceType}, {"hoModelVersion", complex.hoModelVersion}};
}

Json BuildingsReply(const Complex& complex) {
    Json buildings = Json::array();
    for (const Building& building : complex.buildings) {
        buildings.push_back({{"roomTypes", ShellJson(building)},
                             {"meta", {{"bd_id", building.id}, {"동", building.name}, {"지면높이", 0}}}});
        // Without roof tops the field is left out, not sent empty.
        if (building.hasRoofTops)
            buildings.back()["roofTops"] = RoofTopsJson(building);
    }
    return buildings;
}

Json UnitsReply(const Building& building) {
    Json units = Json::array(), placements = Json::array(), extras = Json::array();
    for (const Unit& unit : building.units) {
        units.push_back(UnitJson(building, unit));
        // A unit without a name is still sent as a polygon, but has no placements and no supply
        // entry.
        if (unit.name.empty())
            continue;
        for (int level = 0; level < building.StackOf(unit).type.levels; ++level)
            placements.push_back(PlacementJson(building, unit, level));
        // These entries identify a unit by its id alone, so one with id 0 is left out even if it
        // has a supply kind.
        if (unit.id != 0 && !unit.supplyKind.empty())
            extras.push_back({{"id", unit.id}, {"공급유형", unit.supplyKind}});
    }
    return {{"building", {{"hos", std::move(units)}, {"meta", {{"동", building.name}, {"지면높이", 0}}}}},
            {"transforms", std::move(placements)},
            {"hos", std::move(extras)}};
}

Json RoomTypeReply(const Complex& complex, const Home& home) {
    // Clockwise from north in steps of 45 degrees. Facing stays below 360, but rounding can still
    // reach 8, which the remainder turns back to north: 350 / 45 is 7.8, so 8, so 0.
    constexpr const char* Directions[] = {"북향", "북동향", "동향", "남동향", "남향", "남서향", "서향", "북서향"};
    const RoomType& type = home.stack.type;

    Json json = RoomTypeJson(complex, type);
    json.update({{"방수", type.bedrooms},
                 {"욕실수", type.bathrooms},
                 {"현관구조", type.officetel ? "복도식" : "계단식"},
                 {"방향", Directions[RoundToInt(Facing(home.stack) / 45) % 8]},
                 {"유형", type.officetel ? "주거용오피스텔" : "아파트"},
                 {"거래가능시점", type.rental ? "분양전환 후" : "즉시"},
                 {"대지권비율", fmt::format("{:.1f}m²", type.supplyArea * 0.4f)}});
    // A home without a price gets no price block at all. The average and the room type's price are
    // both the typical one, while the price per pyeong comes from the home's own.
    if (home.unit.price) {
        const int price = PresalePrice(*home.unit.price), typical = TypicalPresalePrice(type);
        json["분양가"] = {{"ho분양가", price},
                          {"averageHo분양가", typical},
                          {"roomType분양가", typical},
                          {"pyeongPrice", PerPyeong(price, type)}};
    }
    return json;
}

// Spans all levels of the home from its lowest floor: floor 5 with two levels reaches from four to
// six floor heights. The underside is added as a step of its own.
Solid UnitSolid(const Stack& stack, const Unit& unit) {
    const float bottom = (unit.floor - 1) * FloorHeight;
    Solid solid(WallOrder::Facade);
    solid.Box(stack.footprint, bottom, bottom + stack.type.levels * FloorHeight).Bottom(stack.footprint, bottom);
    return solid;
}

}  // namespace plinth::sample
