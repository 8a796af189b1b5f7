/*
 * Turns a listing's encoded footprint and its trade and status texts into typed fields, using up
 * the footprint text.
 */
#include "data/records/ItemData.h"

#include "framework/util/StringHelper.h"

#include <utility>

namespace plinth::inline data {
namespace {

// Both name lists follow the order of their enumerators, so change them together.
constexpr std::string_view TranTypeNames[] = {"Trade", "Charter", "Rental"};
constexpr std::string_view StatusNames[] = {"Open", "Close", "Cancel", "AdminCancel", "Defeaasance"};

}  // namespace

void ItemData::Prepare() {
    Coordinates = DecodePolygon(std::exchange(hoPolygonBase64, {}));
    _tranType = StringHelper::ToEnum<TranType>(tranType, TranTypeNames);
    _statusType = StringHelper::ToEnum<StatusType>(status, StatusNames);
}

}  // namespace plinth::inline data
