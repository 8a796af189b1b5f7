/*
 * Readies a building's units and finds them again. `Prepare` turns the received footprints into
 * points, and `PostPrepare` attaches facts that arrive separately. `Sort` and `HoIndex` hand out
 * pointers into `hos`, so changing that list afterwards can leave them dangling.
 */
#include "data/records/DanjiDongHoData.h"

#include "framework/diagnostics/StopWatch.h"
#include "framework/util/Base64Helper.h"
#include "framework/util/Text.h"

#include <algorithm>
#include <utility>

namespace plinth::inline data {
namespace {

/// A unit with the two halves of its number: "1503호" is on floor "015" of line "003".
struct FacadeSlot {
    const DanjiHoData* unit;
    std::string line;
    std::string floor;
};

std::string Padded(std::string text) {
    // The `min` keeps the unsigned subtraction from wrapping, so a text of more than three
    // characters comes back as it is.
    constexpr std::size_t Width = 3;
    return text.insert(0, Width - std::min(Width, CharacterCount(text)), '0');
}

FacadeSlot SlotOf(const DanjiHoData& unit) {
    constexpr std::size_t LineCharacters = 2;
    const std::string number = WithoutHoSuffix(unit.meta.호);
    // Steps back from the end until two characters are split off: "1503" gives "03" and "15". A
    // number of one character, such as "5", is all line and gets floor "000".
    std::size_t split = number.size();
    while (split > 0 && CharacterCount(std::string_view(number).substr(split)) < LineCharacters)
        --split;
    return {&unit, Padded(number.substr(split)), Padded(number.substr(0, split))};
}

}  // namespace

void DanjiBuildingData::Prepare() {
    for (DanjiHoData& unit : hos) {
        // Both sources are emptied here, so a second call has nothing left to build from. The
        // plain numbers count only when the Base64 yields none.
        const std::vector<float> decoded = Base64Helper::DecodeFloatArray(std::exchange(unit.coordinatesBase64, {}));
        const std::vector<float> plain = std::exchange(unit.coordinates, {});
        unit.Coordinates = PointsFromCoords(decoded.empty() ? plain : decoded);
    }
}

void DanjiBuildingData::PostPrepare(const HoExtraDataById& extraData) {
    for (DanjiHoData& unit : hos) {
        const auto found = extraData.find(unit.meta.ho_id);
        // A unit that is not in the map loses any earlier extra data. The map's pointers must not
        // be null.
        unit.extraData = found == extraData.end() ? std::nullopt : std::optional(*found->second);
    }
}

std::vector<const DanjiHoData*> DanjiBuildingData::Sort() const {
    const auto span = StopWatch::Start("SortHos", meta.동, true);

    std::vector<FacadeSlot> slots;
    for (const DanjiHoData& unit : hos)
        if (!unit.meta.호.empty())
            slots.push_back(SlotOf(unit));
    std::ranges::stable_sort(slots, [](const FacadeSlot& a, const FacadeSlot& b) {
        // Padding makes text order agree with number order: 1504, 1403, 1503 come out as 1503,
        // 1403, 1504.
        return a.line != b.line ? a.line < b.line : a.floor > b.floor;
    });

    std::vector<const DanjiHoData*> sorted(slots.size());
    std::ranges::transform(slots, sorted.begin(), &FacadeSlot::unit);
    return sorted;
}

HoIndex::HoIndex(const DanjiBuildingData& building) {
    for (const DanjiHoData& unit : building.hos) {
        if (unit.absent)
            continue;
        // The first of several units with the same id or number wins. The number keys are views
        // into the units' own texts.
        byId.try_emplace(unit.meta.ho_id, &unit);
        byNumber.try_emplace(unit.meta.호, &unit);
    }
}

const DanjiHoData* HoIndex::FindHo(const DanjiHoTransformData& placement) const {
    const auto find = [](const auto& index, const auto& key) {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : found->second;
    };
    // A nonzero id decides alone: if it is unknown, the number is not tried.
    return placement.ho_id != 0 ? find(byId, placement.ho_id) : find(byNumber, placement.호());
}

}  // namespace plinth::inline data
