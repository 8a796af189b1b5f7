/*
 * Writes what lies around the homes as JSON: the town's buildings and neighbouring complexes, the
 * size and offset of the ground's mask area, and the facilities and annexes. Lists go through
 * ArrayOf, which applies one writer to each item. Volumes are gathered in a Solid and flat
 * outlines go through FlatBase64, both ending as Base64 text.
 */
#include "sample/replies/GroundReplies.h"

#include "engine/assets/Json.h"
#include "sample/replies/Solid.h"

namespace plinth::sample {
namespace {

Json TownBuildingJson(const TownBuilding& building) {
    constexpr float StoreyHeight = 3.1f, StairHeadHeight = 2.6f;
    constexpr int FloorsWithStairHead = 4;

    const Footprint& footprint = building.footprint;
    // Five floors give a height of 15.5, and the stair head then stands on the roof from 15.5 to
    // 18.1.
    const float height = building.floors * StoreyHeight;
    Solid solid;
    solid.Box(footprint, 0, height);
    if (building.floors >= FloorsWithStairHead) {
        // The parity of the id picks the side, so that the town's roofs are not all alike: odd ids
        // have the stair head at +0.22 of the width from the middle, even ids at -0.22.
        const Vec2 corner = footprint.size * Vec2(building.id % 2 ? 0.22f : -0.22f, 0.2f);
        solid.Box(footprint.Part(corner, footprint.size * Vec2(0.22f, 0.36f)), height, height + StairHeadHeight);
    }

    return {{"coordinatesBase64", solid.Base64()},
            {"meta",
             {{"id", building.id},
              {"bd_id", building.id},
              {"층", building.floors},
              {"type", building.isApartment ? "hs" : "building"},
              {"건물용도", building.use}}}};
}

Json NeighbourJson(const Complex& complex, const Neighbour& neighbour) {
    constexpr double MetresPerDegree = 111'320;
    const Vec2 centre = neighbour.grounds.site.Center();
    // The site's centre is in metres east and north of the complex. A centre 1113.2 m to the north
    // adds 0.01 degrees of latitude. Degrees of longitude shrink with the cosine of the latitude,
    // so at 37.5 degrees one of them is only about 88,300 m.
    const double latitude = complex.latitude + centre.y / MetresPerDegree;
    const double longitude = complex.longitude + centre.x / (MetresPerDegree * std::cos(latitude * Deg2Rad));
    return {{"areaDanjiId", neighbour.id},
            {"areaDanjiName", neighbour.name},
            {"buildingIds", neighbour.buildingIds},
            {"underConstruction", false},
            {"사용승인일", neighbour.approvalDate},
            {"세대수", neighbour.households},
            {"danjiCenter", {{"lat", latitude}, {"lng", longitude}}}};
}

Json FacilityJson(const Facility& facility) {
    const bool isArea = facility.shape == Facility::Shape::Area;
    Json json{{"name", facility.name},
              {"coordinatesDimention", "2D"},
              {"coordinatesType", isArea ? "POLYGON" : "MULTIPOINT"},
              {"coordinatesBase64", FlatBase64(isArea ? Closed(facility.points) : facility.points)},
              {"meta", {{"direction", Repeat(facility.direction, 360)}, {"noLabel", !facility.labelled}}}};
    // The hole and the road width are optional: without them their keys are left out, not written
    // as null.
    if (!facility.hole.empty())
        json["holeCoordinatesBase64"] = FlatBase64(Closed(facility.hole));
    if (facility.roadWidth)
        json["meta"]["도로폭"] = *facility.roadWidth;
    return json;
}

Solid Gateway(const Footprint& footprint) {
    constexpr float PillarWidth = 1.6f, Clearance = 5.2f, Height = 6.6f;
    Solid solid;
    // The pillars are set in by half their width, so that their outer faces meet the footprint's
    // ends: with a width of 10 their middles are at -4.2 and 4.2. They need no top, since the beam
    // rests on them.
    for (float side : {-0.5f, 0.5f})
        solid.Walls(footprint.Part({side * (footprint.size.x - PillarWidth), 0}, {PillarWidth, footprint.size.y}), 0,
                    Clearance);
    // The beam can be seen from beneath, so it gets a bottom besides the walls and top that Box
    // gives.
    return solid.Box(footprint.Grown(0.3f), Clearance, Height).Bottom(footprint.Grown(0.3f), Clearance);
}

Json AnnexJson(const Annex& annex) {
    constexpr float StoreyHeight = 3.6f, PlinthHeight = 0.4f, RoofHeight = 0.5f;
    const Footprint& footprint = annex.footprint;
    // An annex with no floors is still drawn one storey high, while "floor" in its meta stays 0.
    const float height = std::max(annex.floors, 1) * StoreyHeight;
    // The chained calls return a reference to the temporary Solid, so `body` must be a copy and
    // not a reference.
    const Solid body = annex.isGateway ? Gateway(footprint) : Solid().Box(footprint, 0, height).Bottom(footprint, 0);

    Json json{{"name", annex.name},
              {"coordinatesDimention", "3D"},
              {"coordinatesType", "POLYGON"},
              {"coordinatesBase64", body.Base64()},
              {"meta",
               {{"floor", annex.floors},
                {"zOrder", annex.order},
                {"allowRooftopDecal", annex.isDeck},
                {"noLabel", !annex.labelled}}}};
    // Two floors give a height of 7.2, with the roof slab from 7.2 to 7.7. Decks, gateways and
    // annexes without floors go without plinth and roof, and their replies lack both keys.
    if (annex.floors > 0 && !annex.isDeck && !annex.isGateway) {
        json["boundaryCoordinatesBase64"] = Solid().Box(footprint.Grown(0.3f), 0, PlinthHeight).Base64();
        json["roofTopCoordinatesBase64"] = Solid().Box(footprint.Grown(0.6f), height, height + RoofHeight).Base64();
    }
    return json;
}

template <class T, class Write>
Json ArrayOf(const std::vector<T>& items, Write write) {
    // Starting from an array makes an empty list come out as [] and not as null.
    Json array = Json::array();
    std::ranges::transform(items, std::back_inserter(array), write);
    return array;
}

}  // namespace

Json SurroundingsReply(const Complex& complex, int ring) {
    Json neighbours = Json::array();
    // Only ring 0 carries the neighbours; for other rings "danjis" is an empty list. `ring` must
    // be one that the town has.
    if (ring == 0)
        neighbours = ArrayOf(complex.town.neighbours, std::bind_front(NeighbourJson, std::cref(complex)));
    return {{"buildings", ArrayOf(complex.town.rings.at(ring), TownBuildingJson)}, {"danjis", std::move(neighbours)}};
}

Json DecalReply(const Grounds& grounds) {
    // Offsets are along the axes of the viewer's ground, which is turned half way round.
    const Rect area = grounds.MaskArea();
    // Subtracting from 0 turns the offsets round as a minus sign would, but a centre at 0 gives 0
    // and not -0.0.
    return {{"widthMeter", area.Width()},
            {"heightMeter", area.Height()},
            {"offsetWidthMeter", 0 - area.Center().x},
            {"offsetHeightMeter", 0 - area.Center().y}};
}

Json FacilitiesReply(const Grounds& grounds) {
    return ArrayOf(grounds.facilities, FacilityJson);
}

Json AnnexesReply(const Grounds& grounds) {
    return ArrayOf(grounds.annexes, AnnexJson);
}

}  // namespace plinth::sample
