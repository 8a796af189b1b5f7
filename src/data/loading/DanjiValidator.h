#pragma once

#include <optional>
#include <string>

namespace plinth::inline data {

struct Danji;

/// An inconsistency in a complex's data, worded for the people who edit it.
struct DanjiDefect {
    std::string BuildingId;
    std::string ErrorType;
    std::string Message;

    /// There is no complex to check.
    static DanjiDefect NotLoaded();
};

/// The first building that is missing, lacks units or placements, or has a bad placement key.
std::optional<DanjiDefect> FindBuildingDefect(const Danji& danji);
/// The first unit that is missing or repeated, or that does not agree with the placements.
std::optional<DanjiDefect> FindUnitDefect(const Danji& danji);

}  // namespace plinth::inline data
