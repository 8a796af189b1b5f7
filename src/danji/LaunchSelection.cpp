/*
 * Turns the launch options' texts into a building, a unit and a listing of the loaded complex.
 * Each level is looked up only within the one above, and the search stops at the first that is
 * missing, leaving the rest null.
 */
#include "danji/LaunchSelection.h"

#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "data/records/ItemData.h"
#include "framework/lifecycle/LaunchOptions.h"
#include "framework/util/Text.h"

#include <algorithm>

namespace plinth::danji {

namespace {

template <class T>
Ref<T> FindByNameOrId(std::span<const Ref<T>> candidates, const std::string& key, auto nameOf, auto idOf) {
    if (key.empty())
        return {};
    // The name wins over the id: "101" picks a building named 101 even if another has the id 101.
    auto found = std::ranges::find(candidates, key, nameOf);
    if (const auto id = ParseNumber<std::int64_t>(key); id && found == candidates.end())
        found = std::ranges::find(candidates, *id, idOf);
    return found == candidates.end() ? nullptr : *found;
}

}  // namespace

LaunchSelection LaunchSelection::Find(const LaunchOptions& options, std::span<const Ref<DanjiDongRenderer>> dongs) {
    LaunchSelection found;
    found.dong = FindByNameOrId(
        dongs, options.dongId, [](const auto& dong) { return dong->DongData().meta.동; },
        [](const auto& dong) { return dong->Id(); });
    if (!found.dong || options.hoId.empty())
        return found;

    // Units are loaded just for the chosen building, and must be before `Hos` is searched.
    found.dong->LoadHos();
    const auto ho = FindByNameOrId<DanjiHoRenderer>(
        found.dong->Hos(), options.hoId, [](const auto& unit) { return unit->Data().meta.호; },
        [](const auto& unit) { return unit->Data().meta.ho_id; });
    if (!ho || ho->IsEmpty())
        return found;

    found.ho = ho;
    // Text that is not a number parses to an empty optional, which equals no id.
    for (const ItemData* item : ho->ItemDatas())
        if (!found.item && item->id == ParseNumber<int>(options.itemId))
            found.item = item;
    return found;
}

}  // namespace plinth::danji
