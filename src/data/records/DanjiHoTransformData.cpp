/*
 * Ties interior placements to units, by id where there is one and otherwise by the building and
 * number in the key. `NormalizeKey` brings keys into the form that `PlacementIndex` searches, so
 * it has to run before an index is built. Results are pointers into the caller's list.
 */
#include "data/records/DanjiHoTransformData.h"

#include "framework/util/Text.h"

#include <algorithm>
#include <fmt/format.h>
#include <unordered_set>

namespace plinth::inline data {
namespace {

std::string KeyPrefix(std::string_view building, std::string_view unitNumber) {
    // The closing underscore keeps unit 150 from matching the keys of unit 1503. Dropping the
    // suffix lets "1503호" and "1503" share a prefix.
    return fmt::format("{}_{}_", building, WithoutHoSuffix(unitNumber));
}

}  // namespace

DanjiHoTransformData DanjiHoTransformData::ForLevel(BuildingId buildingId, const DanjiHoMeta& meta, int floorIndex) {
    return {.ho_id = meta.ho_id,
            .bd_id = buildingId,
            .FloorIndex = floorIndex,
            .Key = KeyPrefix(meta.동, meta.호) + std::to_string(floorIndex)};
}

Placements DanjiHoTransformData::Match(std::span<const DanjiHoTransformData> placements,
                                       std::span<const DanjiHoData* const> units) {
    std::unordered_set<int> ids;
    std::unordered_set<std::string_view> numbers;
    for (const DanjiHoData* unit : units) {
        ids.insert(unit->meta.ho_id);
        numbers.insert(unit->meta.호);
    }

    Placements matched;
    for (const DanjiHoTransformData& placement : placements)
        if (ids.contains(placement.ho_id))
            matched.push_back(&placement);
    // Skipping the ids matched above keeps a placement from being listed twice.
    for (const DanjiHoTransformData& placement : placements)
        if (!ids.contains(placement.ho_id) && numbers.contains(placement.호()))
            matched.push_back(&placement);
    return matched;
}

std::string DanjiHoTransformData::호() const {
    const auto parts = Split(Key, '_');
    // The suffix is removed before it is added, so "101_1503_0" and "101_1503호_0" both give
    // "1503호".
    return parts.size() < 2 ? "" : WithoutHoSuffix(parts[1]) + "호";
}

void DanjiHoTransformData::NormalizeKey() {
    if (ho_id != 0) {
        Key = fmt::format("{}_{}", ho_id, FloorIndex);
        return;
    }

    const auto parts = Split(Key, '_');
    if (parts.size() == 3) {
        // "101_1503호_1" sets level 1 and becomes "101_1503_1". A level that does not parse leaves
        // `FloorIndex` alone but stays in the key.
        FloorIndex = ParseNumber<int>(parts[2]).value_or(FloorIndex);
        Key = KeyPrefix(parts[0], parts[1]).append(parts[2]);
    } else if (parts.size() == 2) {
        Key = KeyPrefix(parts[0], parts[1]) + "0";
    } else {
        Key.clear();
    }
}

PlacementIndex::PlacementIndex(std::span<const DanjiHoTransformData> placements) {
    for (const DanjiHoTransformData& placement : placements)
        byId.push_back(&placement);
    byKey = byId;

    // The id leads the sort so that `Find` can search by id alone; the level then orders the
    // matches. Changing an id or key later would break both searches.
    std::ranges::stable_sort(byId, {}, [](auto* p) { return std::pair(p->ho_id, p->FloorIndex); });
    std::ranges::stable_sort(byKey, {}, &DanjiHoTransformData::Key);
}

Placements PlacementIndex::Find(const DanjiHoMeta& meta) const {
    if (meta.ho_id == 0)
        return {};

    const auto [first, last] = std::ranges::equal_range(byId, meta.ho_id, {}, &DanjiHoTransformData::ho_id);
    Placements found(first, last);

    const std::string prefix = KeyPrefix(meta.동, meta.호);
    // Keys with a common prefix stand together in sorted order, so the walk starts at the first
    // and stops at the first that differs.
    auto next = std::ranges::lower_bound(byKey, prefix, {}, &DanjiHoTransformData::Key);
    // Placements with the unit's own id are already in `found`.
    for (; next != byKey.end() && (*next)->Key.starts_with(prefix); ++next)
        if ((*next)->ho_id != meta.ho_id)
            found.push_back(*next);
    return found;
}

}  // namespace plinth::inline data
