/*
 * Makes the starting inputs of the replies target from the sample's replies. Each reply is cut
 * down to a few records, then `add` unpacks its Base64 into lists of numbers and stores it under
 * its route as JSON text. The target packs these lists again, so a mutation changes a coordinate
 * and not a letter of Base64.
 */
#include "tests/fuzz/ReplySeeds.h"

#include "engine/assets/Json.h"
#include "framework/util/Base64Helper.h"
#include "sample/complexes/Complexes.h"
#include "sample/replies/BuildingReplies.h"
#include "sample/replies/GroundPlanReply.h"
#include "sample/replies/GroundReplies.h"

#include <set>

namespace plinth::fuzz {
namespace {

using namespace sample;

constexpr std::size_t MostRecords = 3, MostPoints = 48;

void Truncate(Json& list, std::size_t size) {
    if (list.size() > size)
        list.erase(list.begin() + std::ptrdiff_t(size), list.end());
}

/// Turns the Base64 texts in `json` into lists of points, which the mutator can work on.
void Unpack(Json& json, std::size_t stride, bool packed = false) {
    if (json.is_structured()) {
        // Once a key with "Base64" in it is passed, the strings below it count as packed at
        // whatever depth, which covers lists of texts.
        for (const auto& [key, value] : json.items())
            Unpack(value, stride, packed || key.find("Base64") != key.npos);
    } else if (packed && json.is_string()) {
        const std::vector<float> values = Base64Helper::DecodeFloatArray(json.get<std::string>());
        json = Json::array();
        // Groups the values by `stride`: with 3, values 0 to 2 form point 0 and values 3 to 5
        // point 1. Indexing past the end adds a null, which push_back turns into a list. Rounding
        // to two decimals, as 1.2345 to 1.23, keeps the seeds short.
        for (std::size_t i = 0; i < values.size(); ++i)
            json[i / stride].push_back(std::round(double(values[i]) * 100) / 100);
        Truncate(json, MostPoints);
    }
}

/// Keeps the first record of each name, or of each name's first letters.
void KeepOneOfEach(Json& records, std::size_t letters = std::string::npos) {
    // With 3 letters "abcd" and "abce" count as the same name and the second is dropped. Records
    // without a name share the empty one, so one of them stays.
    std::set<std::string> seen;
    std::erase_if(records.get_ref<Json::array_t&>(),
                  [&](const Json& record) { return !seen.insert(record.value("name", "").substr(0, letters)).second; });
}

Json SmallBuilding(const Complex& complex, std::size_t index) {
    Json dong = BuildingsReply(complex).at(index), units = UnitsReply(complex.buildings.at(index));
    Truncate(dong["roomTypes"], 2);
    Truncate(units["hos"], MostRecords);

    Json& hos = units["building"]["hos"];
    // Units whose "호" is an empty text go before the cut, so that they do not use up its places.
    // One without the key compares as null and stays.
    std::erase_if(hos.get_ref<Json::array_t&>(), [](const Json& ho) { return ho["meta"].value("호", Json()) == ""; });
    Truncate(hos, MostRecords);
    // Has to follow the cut of `hos`: a placement stays only if its unit is still there, and one
    // with id 0 or none is dropped.
    std::erase_if(units["transforms"].get_ref<Json::array_t&>(), [&](const Json& placement) {
        const Json id = placement.value("ho_id", Json(0));
        return id == 0 ||
               std::ranges::none_of(hos, [&](const Json& ho) { return ho["meta"].value("ho_id", Json()) == id; });
    });
    return {{"dong", Json::array({dong})}, {"ho", units}};
}

Json SmallPlan(const Complex& complex) {
    Json levels = GroundPlanReply(complex, complex.RoomTypes().back());
    Truncate(levels, 1);
    KeepOneOfEach(levels[0]["Furnitures"], 3);
    KeepOneOfEach(levels[0]["WallAndFloors"]);
    for (Json& mesh : levels[0]["WallAndFloors"])
        for (const char* key : {"vertices", "triangles", "uv"})
            Truncate(mesh[key], 12);
    Truncate(levels[0]["WindowPoints"], 2);
    return levels;
}

}  // namespace

std::vector<std::string> ReplySeeds() {
    // Both complexes must exist in the sample, as the pointers are dereferenced unchecked.
    const Complex &showcase = *FindComplex(1001), &odd = *FindComplex(1004);
    std::vector<std::string> seeds;
    const auto add = [&](Json replies, std::size_t stride = 3) {
        Unpack(replies, stride);
        seeds.push_back(replies.dump());
    };

    for (std::size_t index = 0; index < odd.buildings.size(); ++index)
        add(SmallBuilding(odd, index));
    add({{"ground_plan", SmallPlan(showcase)}});
    add({{"decal_json", DecalReply(showcase.grounds)}});
    add({{"danji", ComplexReply(odd)}});

    Json around = SurroundingsReply(showcase, 0);
    Truncate(around["buildings"], MostRecords);
    add({{"around", around}});

    for (auto [route, records] : {std::pair("2dfeature_json", FacilitiesReply(showcase.grounds)),
                                  std::pair("3dfeature_json", AnnexesReply(odd.grounds))}) {
        KeepOneOfEach(records);
        // Each facility becomes a seed of its own. Those marked "2D" have two numbers to a point,
        // the others three.
        for (const Json& record : records)
            add({{route, Json::array({record})}}, record["coordinatesDimention"] == "2D" ? 2 : 3);
    }
    return seeds;
}

}  // namespace plinth::fuzz
