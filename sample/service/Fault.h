#pragma once

#include "engine/assets/JsonFwd.h"
#include "sample/service/Request.h"

#include <chrono>
#include <functional>
#include <limits>
#include <optional>

namespace plinth::sample {

/// The ways in which the unit reply of a building (".../ho") can be inconsistent.
enum class Defect {
    NoUnitData,
    NoPlacements,
    DuplicateKey,
    MalformedKey,
    ForeignBuilding,
    PlacementWithoutUnit,
    NullUnit,
    DuplicateUnit,
    TooManyLevels,
};

/// A way for a route to misbehave: `service.Inject("/dong", Fault::Status(503).Times(1))`.
struct Fault {
    /// Answers with this status and body in place of the real reply.
    static Fault Status(int status, std::string body = {}, std::string contentType = "application/json");
    static Fault Body(std::string body) { return Status(200, std::move(body)); }
    /// Status 200 with an envelope whose `success` is false.
    static Fault Unsuccessful();
    /// Changes the real JSON reply, envelope included, before it is sent.
    static Fault Edit(std::function<void(Json&)> edit);
    static Fault Break(Defect defect);
    /// Sends nothing until the time has passed, or the service is healed or destroyed.
    static Fault Stall(std::chrono::milliseconds time = std::chrono::hours(1));
    /// Announces the whole body, sends half of it and hangs up.
    static Fault Truncate();

    /// The same fault for the next `count` requests only.
    Fault Times(int count) const;

    std::function<void(Reply&)> change;
    std::chrono::milliseconds delay{};
    int remaining = std::numeric_limits<int>::max();
};

}  // namespace plinth::sample
