/*
 * Tells whether a unit is a rental, false without extra data, and removes "호" wherever it occurs
 * in a number.
 */
#include "data/records/DanjiHoData.h"

#include "framework/util/Text.h"

namespace plinth::inline data {

bool DanjiHoData::IsLeaseCondition() const {
    return extraData && extraData->공급유형 == "임대";
}

std::string WithoutHoSuffix(std::string_view unitNumber) {
    return ReplaceAll(unitNumber, "호", "");
}

}  // namespace plinth::inline data
