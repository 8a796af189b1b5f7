/*
 * Fetches unit prices for the selected building, keeps them with the complex by building id, and
 * shows them on the panels. The three kinds of price share one path, Prepare and Show, which are
 * templates over a small description of each kind. Prepare asks the network when the cache has no
 * entry and then calls Show if that kind is the one chosen in the interface. The public show
 * methods use the cache alone, and the getters search it for a single unit.
 */
#include "danji/buildings/UnitPrices.h"

#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/core/IDanjiSelection.h"
#include "danji/core/LoadedDanji.h"
#include "data/rest/NetworkManager.h"
#include "ui/helpers/UiState.h"

#include <algorithm>

namespace plinth::danji {

namespace {

// What tells the three kinds of price apart.

struct Market {
    // The description consists of an enum value and pointers to members, which Prepare and Show
    // apply to the complex, the API, the reply and the interface state. A further kind has to
    // supply all five.
    static constexpr auto Type = UnitPriceType::DanjiHoPrice;
    static constexpr auto Cache = &Danji::DanjiHoPrices;
    static constexpr auto Request = &DanjiItemAPI::GetDanjiHoPrice;
    static constexpr auto Prices = &DanjiHoPriceData::hestaraPrice;
    static constexpr auto Show = &UiState::ShowHoPrice;
};

struct Public {
    static constexpr auto Type = UnitPriceType::DanjiHoPublicPrice;
    static constexpr auto Cache = &Danji::DanjiHoPublicPrices;
    static constexpr auto Request = &DanjiItemAPI::GetDanjiHoPublicPrice;
    static constexpr auto Prices = &DanjiHoPublicPriceData::publicPrices;
    static constexpr auto Show = &UiState::ShowHoPublicPrice;
};

struct Presale {
    static constexpr auto Type = UnitPriceType::DanjiHoPresalePrice;
    static constexpr auto Cache = &Danji::DanjiHoPresalePrices;
    static constexpr auto Request = &DanjiItemAPI::GetDanjiHoPresalePrice;
    static constexpr auto Prices = &DanjiHoPresalePriceData::presalePrices;
    static constexpr auto Show = &UiState::ShowHoPresalePrice;
};

template <class Price>
const Price* FindPrice(const std::unordered_map<BuildingId, std::vector<Price>>& cache, BuildingId building, int hoId,
                       int Price::*key) {
    // Null means either that the building's prices have not been stored or that the unit has none.
    // Otherwise the pointer leads into the cache and lasts as long as that entry stays unchanged.
    const auto prices = cache.find(building);
    if (prices == cache.end())
        return nullptr;
    const auto price = std::ranges::find(prices->second, hoId, key);
    return price == prices->second.end() ? nullptr : &*price;
}

}  // namespace

template <class Kind>
Task<> UnitPrices::Prepare(BuildingId building) {
    auto& cache = services.danji.Complex().*Kind::Cache;
    // An empty list counts as an entry too, so a building without prices is not asked for again.
    if (!cache.contains(building)) {
        try {
            auto reply = co_await (services.network.DanjiItemAPI.*Kind::Request)(building);
            // Nothing is stored here, so a later call sends the request again.
            if (!reply.HasData())
                co_return;
            // If two requests for a building overlap, the first reply stays and the second is
            // dropped.
            cache.try_emplace(building, std::move(*reply.data.*Kind::Prices));
        } catch (const std::exception&) {
            co_return;  // The panels keep what they show, and the next visit asks again.
        }
    }
    // Checked after the wait, since another kind of price may have been chosen in the meantime.
    if (UiHelper::State().PriceType == Kind::Type)
        Show<Kind>();
}

template <class Kind>
void UnitPrices::Show() const {
    const Ref<DanjiDongRenderer>& dong = services.selection.SelectedDong();
    const auto& cache = services.danji.Complex().*Kind::Cache;
    // Uses the building selected now, not the one the reply was for; a late reply thus fills the
    // cache without putting its prices on another building's panels.
    if (dong && cache.contains(dong->Id()))
        (UiHelper::State().*Kind::Show)(cache.at(dong->Id()));
}

void UnitPrices::PrepareHoPriceData() {
    const Ref<DanjiDongRenderer>& dong = services.selection.SelectedDong();
    if (!dong)
        return;

    // The requests run as separate tasks, so a failure in one kind does not hold back the others.
    if (services.danji.ActivateState()) {
        fetches.Run(Prepare<Market>(dong->Id()));
        fetches.Run(Prepare<Public>(dong->Id()));
    }
    // Presale prices do not depend on the condition above and are left out for this one service
    // type.
    if (services.danji.ServiceType() != "입주2년후")
        fetches.Run(Prepare<Presale>(dong->Id()));
}

void UnitPrices::ShowHoPriceOnPanel() const {
    Show<Market>();
}

void UnitPrices::ShowHoPublicPriceOnPanel() const {
    Show<Public>();
}

void UnitPrices::ShowHoPresalePriceOnPanel() const {
    Show<Presale>();
}

const DanjiHoPrice* UnitPrices::GetDanjiHoPriceData(BuildingId building, int hoId) const {
    // The key is passed along because the price records spell their unit id field differently.
    return FindPrice(services.danji.Complex().DanjiHoPrices, building, hoId, &DanjiHoPrice::areahoId);
}

const DanjiHoPresalePrice* UnitPrices::GetDanjiHoPresalePriceData(BuildingId building, int hoId) const {
    return FindPrice(services.danji.Complex().DanjiHoPresalePrices, building, hoId, &DanjiHoPresalePrice::areaHoId);
}

}  // namespace plinth::danji
