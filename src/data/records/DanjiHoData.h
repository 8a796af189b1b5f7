#pragma once

#include "data/records/Polygon.h"

#include <optional>
#include <string>

namespace plinth::inline data {

/// The identity of a unit.
struct DanjiHoMeta {
    int ho_id = 0;     ///< 0 for a unit that is known by its number only.
    std::string 동;    ///< Building name.
    std::string 호;    ///< Unit number, such as "1503호"; empty for a placeholder.
    int 룸타입id = 0;  ///< Room type id.
    float 향 = 0;      ///< Facing, in degrees.
    float 높이 = 0;    ///< Height of all its levels together.
    int 층갯수 = 0;    ///< Number of levels; 2 for a duplex.
};

/// Facts about a unit that arrive apart from its geometry.
struct DanjiHoExtraData {
    int id = 0;
    std::string 공급유형;  ///< Supply type, such as "분양" or "임대".
};

/// A unit.
struct DanjiHoData {
    std::string coordinatesBase64;
    std::vector<float> coordinates;
    DanjiHoMeta meta;

    Polygon Coordinates;
    std::optional<DanjiHoExtraData> extraData;
    bool absent = false;  ///< The reply had null in its place. Never set in a complex that passed validation.

    /// Whether it is a rental unit.
    bool IsLeaseCondition() const;
};

/// "1503호" becomes "1503".
std::string WithoutHoSuffix(std::string_view unitNumber);

}  // namespace plinth::inline data
