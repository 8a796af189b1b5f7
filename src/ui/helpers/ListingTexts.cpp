/*
 * Turns listing amounts, states and trade types into the Korean texts shown for a unit. The two
 * ItemTitle functions build on the converters above them: a single listing gets its trade type and
 * price, several get just the trade types of the open ones. Enum values index fixed tables of
 * words, and amounts are cut to one decimal of the largest unit that fits. Nothing here keeps
 * state.
 */
#include "ui/helpers/UiHelper.h"

#include "framework/util/Format.h"

#include <algorithm>

namespace plinth::inline ui::UiHelper {
namespace {

constexpr std::int64_t WonPerUnit = 10'000;
constexpr std::int64_t UnitsPerEok = 10'000;
constexpr std::int64_t UnitsPerCheon = 1'000;
constexpr std::int64_t LeastShownInUnits = 10;

// Integer division drops what is below a tenth before the value becomes a double, so no rounding
// can creep in: 12,345 of 10,000 gives 12345 / 1000 = 12, then 1.2. `whole` must be at least 10,
// or the divisor would be 0.
std::string InTenthsOf(std::int64_t quantity, std::int64_t whole) {
    const std::int64_t tenths = quantity / (whole / 10);
    return FormatNumber(double(tenths) / 10, "0.#");
}

// The order of `texts` must follow the enum's numeric values. A value past the table gives an
// empty text, and so does a negative one, which the cast turns into a huge index.
std::string TextAt(std::initializer_list<const char*> texts, auto member) {
    const auto index = std::size_t(member);
    return index < texts.size() ? texts.begin()[index] : "";
}

}  // namespace

// The largest unit is tried first, so 1,234 falls through to 1.2천 and 50 stays "50". Amounts below
// 10, zero and negatives included, are written out in won: 5 becomes 50,000.
std::string ConvertQuantityToWonUnit(std::int64_t quantity) {
    if (quantity >= UnitsPerEok)
        return InTenthsOf(quantity, UnitsPerEok) + "억";
    if (quantity >= UnitsPerCheon)
        return InTenthsOf(quantity, UnitsPerCheon) + "천";
    if (quantity >= LeastShownInUnits)
        return std::to_string(quantity);
    return FormatNumber(double(quantity) * WonPerUnit, "N0");
}

std::string ConvertItemDataStatusTypeString(ItemData::StatusType type) {
    return TextAt({"등록완료", "거래완료", "철회", "직권철회", "파기"}, type);
}

std::string ConvertTradeTypeString(ItemData::TranType tranType) {
    return TextAt({"매매", "전세", "월세"}, tranType);
}

std::string ConvertTradeTypeString(const ItemData& data, bool cancelLine) {
    const std::string text = ConvertTradeTypeString(data._tranType);
    // An unknown trade type stays empty instead of becoming a bare pair of tags.
    return cancelLine && !data.IsTradable() && !text.empty() ? "<s>" + text + "</s>" : text;
}

std::string ItemTitle(const ItemData& itemData, bool priceOnly) {
    const std::string trade = ConvertTradeTypeString(itemData._tranType) + " ";
    const std::string deposit = ConvertQuantityToWonUnit(itemData.deposit);
    if (itemData._tranType != ItemData::TranType::Rental)
        return trade + deposit;
    return (priceOnly ? "" : trade) + deposit + "/" + ConvertQuantityToWonUnit(itemData.rent);
}

// A lone listing gets its full title even when it isn't open. Otherwise closed listings are
// skipped, and an empty span or one with no open listing gives an empty text.
std::string ItemTitle(std::span<const ItemData* const> itemDatas) {
    if (itemDatas.size() == 1)
        return ItemTitle(*itemDatas.front(), false);

    std::vector<ItemData::TranType> open;
    for (const ItemData* item : itemDatas)
        if (item->IsTradable())
            open.push_back(item->_tranType);
    // Sorting by enum value makes the title independent of the order in which the listings arrive.
    std::ranges::sort(open);

    std::vector<std::string> texts;
    texts.reserve(open.size());
    for (const ItemData::TranType type : open)
        texts.push_back(ConvertTradeTypeString(type));
    return fmt::format("{}", fmt::join(texts, "/"));
}

}  // namespace plinth::inline ui::UiHelper
