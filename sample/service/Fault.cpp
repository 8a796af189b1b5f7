/*
 * Builds faults as data: each factory fills in a function that changes a finished reply, except
 * Stall, which sets only a delay. Break goes through Edit, which parses the body, lets Spoil alter
 * its "data" in place and writes it back as text. The service picks a fault, waits out its delay
 * and then runs the change on the real reply.
 */
#include "sample/service/Fault.h"

#include "engine/assets/Json.h"

namespace plinth::sample {
namespace {

// The lookups before the switch run for every defect, so the reply needs "transforms" with at
// least one entry and "building" with "hos"; otherwise at() throws.
void Spoil(Json& data, Defect defect) {
    constexpr int UnknownId = 999;
    Json& placements = data.at("transforms");
    Json& units = data.at("building").at("hos");
    Json copy = placements.at(0);

    switch (defect) {
    case Defect::NoUnitData: data = nullptr; break;
    case Defect::NoPlacements: placements.clear(); break;
    case Defect::DuplicateKey: placements.push_back(copy); break;
    case Defect::MalformedKey: placements[0].update({{"ho_id", 0}, {"Key", "malformed"}}); break;
    case Defect::ForeignBuilding: placements[0]["bd_id"] = UnknownId; break;
    case Defect::PlacementWithoutUnit: placements[0]["ho_id"] = UnknownId; break;
    case Defect::NullUnit: units.push_back(nullptr); break;
    case Defect::DuplicateUnit: units.push_back(Json(units.back())); break;
    case Defect::TooManyLevels:
        copy["FloorIndex"] = 1;
        placements.push_back(copy);
        break;
    }
}

}  // namespace

Fault Fault::Status(int status, std::string body, std::string contentType) {
    return {[given = Reply{status, std::move(body), std::move(contentType)}](Reply& reply) { reply = given; }};
}

Fault Fault::Unsuccessful() {
    return Body(R"({"success":false,"code":500})");
}

Fault Fault::Edit(std::function<void(Json&)> edit) {
    return {[edit = std::move(edit)](Reply& reply) {
        Json json = Json::parse(reply.body);
        edit(json);
        reply.body = json.dump();
    }};
}

Fault Fault::Break(Defect defect) {
    return Edit([defect](Json& reply) { Spoil(reply.at("data"), defect); });
}

Fault Fault::Stall(std::chrono::milliseconds time) {
    return {.delay = time};
}

Fault Fault::Truncate() {
    return {[](Reply& reply) { reply.truncated = true; }};
}

// Works on a copy, so the fault it is called on keeps its own count. With 0 the fault is never
// picked.
Fault Fault::Times(int count) const {
    Fault limited = *this;
    limited.remaining = count;
    return limited;
}

}  // namespace plinth::sample
