/*
 * Decodes the outlines of a building's room types and of its roof, if it has one.
 */
#include "data/records/DanjiDongData.h"

#include <utility>

namespace plinth::inline data {
namespace {

template <class Part>
void Decode(Part& part) {
    // Taking the texts out first means a second call adds no duplicate polygons.
    for (const std::string& text : std::exchange(part.coordinatesBase64s, {}))
        part.Coordinates.push_back(DecodePolygon(text));
}

}  // namespace

void DanjiDongData::Prepare() {
    for (DanjiRoomTypeData& roomType : roomTypes)
        Decode(roomType);
    if (roofTops)
        Decode(*roofTops);
}

}  // namespace plinth::inline data
