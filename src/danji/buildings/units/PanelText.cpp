/*
 * Chooses the lines of a unit's panel from its data and price. The PriceText overloads reduce
 * their own kind of price to an amount, with 0 for none, and RefreshText turns that into text; the
 * presale overload also picks the note for a missing price.
 */
#include "danji/buildings/units/PanelText.h"

#include "framework/util/Text.h"
#include "ui/helpers/UiHelper.h"

namespace plinth::danji {

namespace {

constexpr const char* NoInformation = "정보없음";
constexpr const char* NotForTrade = "거래불가세대";
constexpr const char* NotForPresale = "청약불가세대";

/// What stands in for a presale price, by supply type.
constexpr std::pair<std::string_view, const char*> PresaleNotes[] = {{"분양", NotForPresale},
                                                                     {"구분불가", NotForPresale},
                                                                     {"임대", NotForTrade},
                                                                     {"조합", "조합원세대"},
                                                                     {"기타", "회사보유세대"}};

// The order of the checks sets what wins: a blank 호 puts the note in the title and leaves no
// second line, and a lease hides even a known price.
PanelText RefreshText(const DanjiHoData& unit, std::int64_t price, const char* emptyPriceText) {
    if (Trim(unit.meta.호).empty())
        return {NotForTrade};
    if (unit.IsLeaseCondition())
        return {unit.meta.호, NotForTrade};
    if (price <= 0)
        return {unit.meta.호, emptyPriceText};
    return {unit.meta.호, UiHelper::ConvertQuantityToWonUnit(price), true};
}

}  // namespace

std::optional<PanelText> PriceText(const DanjiHoData& unit, const DanjiHoPrice* price) {
    return RefreshText(unit, price && price->trade ? price->trade->price : 0, NoInformation);
}

std::optional<PanelText> PriceText(const DanjiHoData& unit, const DanjiHoPublicPrice* price) {
    return RefreshText(unit, price ? price->price : 0, NoInformation);
}

std::optional<PanelText> PriceText(const DanjiHoData& unit, const DanjiHoPresalePrice* price) {
    // Without the extra data the supply type is unknown, so a given price is ignored too.
    if (!unit.extraData)
        return RefreshText(unit, 0, NotForPresale);

    // The note shows only when there is no price above zero.
    for (const auto& [supplyType, note] : PresaleNotes)
        if (unit.extraData->공급유형 == supplyType)
            return RefreshText(unit, price ? price->price : 0, note);
    return {};
}

}  // namespace plinth::danji
