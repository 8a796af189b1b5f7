/*
 * Fetches listing and unit records over the network and keeps the latest of each, so that asking
 * again for the same one needs no request. It also holds whether the complex has an agent and
 * announces changes to that.
 */
#include "danji/screens/ListingDetails.h"

#include "danji/core/Messages.h"
#include "danji/screens/web/DanjiPages.h"
#include "data/rest/NetworkManager.h"

namespace plinth::danji {

Task<std::optional<ItemDetailData>> ListingDetails::GetSelectedItemDetail(bool forceRefresh, const ItemData* item) {
    if (!item)
        co_return std::nullopt;

    // With listing 7 kept, asking for 7 returns it at once, while 8 or `forceRefresh` sends a
    // request.
    if (forceRefresh || !itemDetail || !itemDetail->item || itemDetail->item->itemId != item->id) {
        auto reply = co_await services.network.DanjiItemAPI.GetItemDetail(std::to_string(item->id), AgentSeed());
        // A declined request returns none but leaves the kept record in place.
        if (!reply.HasData())
            co_return std::nullopt;
        itemDetail = std::move(reply.data);
    }
    co_return itemDetail;
}

Task<std::optional<DanjiHoInfoData>> ListingDetails::GetSelectedDanjiHoInfoData(bool forceRefresh, std::string hoId,
                                                                                std::string tranType) {
    if (forceRefresh || !hoInfo || hoInfoId != hoId) {
        auto reply = co_await services.network.DanjiAPI.GetHoInfo(hoId, tranType);
        if (!reply.HasData())
            co_return std::nullopt;
        hoInfo = std::move(reply.data);
        hoInfoId = hoId;
    }
    co_return hoInfo;
}

void ListingDetails::SetInquirableDanji(bool value) {
    // Only a change is announced. The message goes out before the field is stored, so a listener
    // needs the passed value rather than `InquirableDanji`.
    if (value != hasDanjiAgent)
        Dispatcher::Get<MessageChangeInquirableState>().Dispatch(value);
    hasDanjiAgent = value;
}

}  // namespace plinth::danji
