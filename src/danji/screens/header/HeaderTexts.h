#pragma once

#include "data/records/DanjiHoInfoData.h"

#include <span>

namespace plinth::danji {

/// "34평" or "84m²", as rich text.
std::string AreaLabel(const RoomTypeTitle& title, bool pyeong);

/// The line under the title while every room type is shown.
std::string AllTypesSubtitle(int households, std::size_t typeCount);
/// The same while only `enabled` are; empty when none is.
std::string FilteredSubtitle(int households, std::span<const RoomTypeData> enabled, bool pyeong);

/// What the header tells about the room type of the viewed unit, as rich text.
struct RoomDetailTexts {
    std::string areaName = "면적(공급/전용)";
    std::string area = "-", roomCount = "-", structure = "-";
};

RoomDetailTexts DescribeRoom(const DanjiHoDetailData& detail, bool pyeong);

}  // namespace plinth::danji
