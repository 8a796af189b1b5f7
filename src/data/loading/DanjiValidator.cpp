/*
 * Searches a complex's records for the first inconsistency and returns it as a defect, without
 * changing the records. One pass checks that each building has units and usable placements; the
 * other compares units with placements in both directions. Each stops at its first find.
 */
#include "data/loading/DanjiValidator.h"

#include "data/records/Danji.h"

#include <algorithm>
#include <fmt/format.h>
#include <unordered_set>

namespace plinth::inline data {
namespace {

constexpr const char* UnknownBuilding = "unknown";
// The types tell editors where to look: the unit records (area_building), the placements
// (transform) or both.
constexpr const char* UnitError = "데이터오류(area_building)";
constexpr const char* PlacementError = "동편집오류(transform)";
constexpr const char* MismatchError = "데이터,동편집오류(area_building, transform)";

// With id 12, name "101동" and problem "데이터 없음", the defect has building "12" and the message "101동
// 데이터 없음".
DanjiDefect Defect(BuildingId id, std::string_view name, const char* type, std::string_view problem) {
    return {std::to_string(id), type, fmt::format("{} {}", name, problem)};
}

/// Null when the placements are sound.
const char* PlacementProblem(std::span<const DanjiHoTransformData> placements, BuildingId building) {
    if (placements.empty())
        return "데이터 없음";

    // The set holds views of the placements' own keys. Repeats are found first, so two empty keys
    // count as a duplicate.
    std::unordered_set<std::string_view> keys;
    for (const DanjiHoTransformData& placement : placements)
        if (!keys.insert(placement.Key).second)
            return "중복키값 존재";
    if (keys.contains(""))
        return "잘못된 동/호정보";

    // A foreign building id counts only if every placement has both ids; a single zero turns this
    // check off for the building.
    const auto hasIds = [](const auto& placement) { return placement.ho_id != 0 && placement.bd_id != 0; };
    const auto isElsewhere = [&](const auto& placement) { return placement.bd_id != building; };
    if (std::ranges::all_of(placements, hasIds) && std::ranges::any_of(placements, isElsewhere))
        return "잘못된 동정보";
    return nullptr;
}

std::optional<DanjiDefect> FindUnitDefect(BuildingId id, const DanjiDongHoData& data) {
    const std::string& name = data.building.meta.동;

    const HoIndex units(data.building);
    for (const DanjiHoTransformData& placement : data.transforms)
        if (!units.FindHo(placement))
            return Defect(id, name, MismatchError, placement.Key + " 데이터가 transform.json에만 있음");

    std::unordered_map<int, int> unitsWithId;
    for (const DanjiHoData& unit : data.building.hos)
        ++unitsWithId[unit.meta.ho_id];

    const PlacementIndex placements(data.transforms);
    for (const DanjiHoData& unit : data.building.hos) {
        if (unit.absent)
            return Defect(id, name, UnitError, "비어있는 호 존재");
        // Units with id 0 may repeat, as zero counts as having no id.
        if (unit.meta.ho_id != 0 && unitsWithId[unit.meta.ho_id] > 1)
            return Defect(id, name, UnitError, unit.meta.호 + " 데이터 중복");
        // Fewer placements than floors are accepted, more are not: a unit with 층갯수 1 and two
        // placements fails. A negative count is taken as 0.
        if (std::ssize(placements.Find(unit.meta)) > std::max(unit.meta.층갯수, 0))
            return Defect(id, name, MismatchError, "층 수가 다름");
    }
    return std::nullopt;
}

}  // namespace

DanjiDefect DanjiDefect::NotLoaded() {
    return {UnknownBuilding, "API오류", "단지 데이터를 받는데 실패했습니다"};
}

std::optional<DanjiDefect> FindBuildingDefect(const Danji& danji) {
    for (const DanjiDongData& dong : danji.Dongs) {
        // Tested first, because an absent building has no id or name to report.
        if (dong.absent)
            return DanjiDefect{UnknownBuilding, "데이터오류(dong.json)", "JSON 확인 필요"};

        const DanjiDongHoData* units = danji.DongHoDataSet.Find(dong.meta.bd_id);
        if (!units)
            return Defect(dong.meta.bd_id, dong.meta.동, UnitError, "JSON 확인 필요");
        if (const char* problem = PlacementProblem(units->transforms, dong.meta.bd_id))
            return Defect(dong.meta.bd_id, dong.meta.동, PlacementError, problem);
    }
    return std::nullopt;
}

std::optional<DanjiDefect> FindUnitDefect(const Danji& danji) {
    for (const auto& [id, data] : danji.DongHoDataSet)
        if (auto defect = FindUnitDefect(id, data))
            return defect;
    return std::nullopt;
}

}  // namespace plinth::inline data
