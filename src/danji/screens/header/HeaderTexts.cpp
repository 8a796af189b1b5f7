/*
 * Builds the header's rich-text strings from plain data and keeps no state. Labels that come from
 * data pass through LiteralText before they are set between tags, so that they show as written.
 * Subtitle does not escape its second argument, so its callers must hand it finished rich text.
 */
#include "danji/screens/header/HeaderTexts.h"

#include "engine/canvas/text/RichText.h"
#include "framework/util/Format.h"

namespace plinth::danji {

namespace {

std::string Subtitle(int households, const std::string& types) {
    return fmt::format("<b>{}세대</b>   <size=40>{}</size>", FormatNumber(households, "N0"), types);
}

}  // namespace

std::string AreaLabel(const RoomTypeTitle& title, bool pyeong) {
    return LiteralText(pyeong ? title.p + "평" : title.m2 + "m²");
}

std::string AllTypesSubtitle(int households, std::size_t typeCount) {
    return Subtitle(households, fmt::format("전체 {}개 타입", typeCount));
}

std::string FilteredSubtitle(int households, std::span<const RoomTypeData> enabled, bool pyeong) {
    // Also guards the call to front() below.
    if (enabled.empty())
        return "";
    const std::string first = AreaLabel(enabled.front().roomTypeTitle, pyeong);
    // With 84m² first among three enabled types the text is "84m²외 2개 타입", and with that type
    // alone it is "84m²타입".
    return Subtitle(households,
                    enabled.size() == 1 ? first + "타입" : fmt::format("{}외 {}개 타입", first, enabled.size() - 1));
}

// Fields without data keep the defaults of RoomDetailTexts.
RoomDetailTexts DescribeRoom(const DanjiHoDetailData& detail, bool pyeong) {
    RoomDetailTexts texts;
    if (detail.유형 == "주거용오피스텔")
        texts.areaName = "면적(계약/전용)";
    texts.area = LiteralText(pyeong ? fmt::format("{}/{}평", detail.roomTypeTitle.p, detail.전용면적.p)
                                    : fmt::format("{}/{}m²", detail.roomTypeTitle.m2, detail.전용면적.m2));
    // Both counts are needed; if either is missing, the dash stays.
    if (detail.방수 && detail.욕실수)
        texts.roomCount = fmt::format("{}/{}개", *detail.방수, *detail.욕실수);
    if (!detail.현관구조.empty())
        texts.structure = LiteralText(detail.현관구조);
    return texts;
}

}  // namespace plinth::danji
