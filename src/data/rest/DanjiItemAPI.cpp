/*
 * Fetches listings and prices. `GetItemIds` finds the ids of a complex, and `PostItemGoods` takes
 * such a list and returns the items. The three price methods share `GetPrices` and differ only in
 * record type, span name and last part of the path.
 */
#include "data/rest/DanjiItemAPI.h"

#include "data/rest/Exchange.h"
#include "engine/net/Url.h"
#include "framework/util/PathSegment.h"

#include <fmt/format.h>

namespace plinth::inline data {

using namespace exchange;

ReplyTask<std::vector<int>> DanjiItemAPI::GetItemIds(std::string danjiId, bool timeCheck) const {
    // The id is a query value here, not a path segment, hence `PercentEncode`.
    const auto request = Get(fmt::format("items/ids?areaDanjiId={}&isIncludeNoVRItems=true", PercentEncode(danjiId)));
    co_return co_await InTwoSteps<BaseResponse<std::vector<int>>>(request, Sent::WithRetry, timeCheck);
}

ReplyTask<std::vector<ItemData>> DanjiItemAPI::PostItemGoods(std::vector<int> itemIds, bool timeCheck) const {
    // The ids travel in the body, so a long list does not lengthen the address. The request is
    // sent with retry, so the endpoint has to cope with receiving the same list twice.
    const auto request = PostJson("items", WriteRecord(DanjiItemIds{std::move(itemIds)}));
    co_return co_await InTwoSteps<BaseResponse<std::vector<ItemData>>>(request, Sent::WithRetry, timeCheck);
}

ReplyTask<ItemDetailData> DanjiItemAPI::GetItemDetail(std::string itemId, std::string agentSeed) const {
    const auto request = Get(fmt::format("items/{}?seedMaker={}", EncodePathSegment(itemId), PercentEncode(agentSeed)));
    const auto span = StopWatch::Start("GetItemDetail", request.Url());
    co_return co_await Fetch<BaseResponse<ItemDetailData>>(request);
}

// The two pointers are stored in the coroutine's frame as they are, not copied as text. The
// callers below pass literals, which outlast any task.
template <class Prices>
ReplyTask<Prices> DanjiItemAPI::GetPrices(const char* spanName, BuildingId building, const char* kind) const {
    const auto request = Get(fmt::format("building/{}/{}", building, kind));
    const auto span = StopWatch::Start(spanName, request.Url(), true);
    co_return co_await Fetch<BaseResponse<Prices>>(request);
}

ReplyTask<DanjiHoPriceData> DanjiItemAPI::GetDanjiHoPrice(BuildingId building) const {
    // Not a coroutine itself: it hands on the task of `GetPrices`, which holds the request and the
    // span.
    return GetPrices<DanjiHoPriceData>("GetDanjiHoPrice", building, "hestaraprice");
}

ReplyTask<DanjiHoPublicPriceData> DanjiItemAPI::GetDanjiHoPublicPrice(BuildingId building) const {
    return GetPrices<DanjiHoPublicPriceData>("GetDanjiHoPublicPrice", building, "publicprice");
}

ReplyTask<DanjiHoPresalePriceData> DanjiItemAPI::GetDanjiHoPresalePrice(BuildingId building) const {
    return GetPrices<DanjiHoPresalePriceData>("GetDanjiHoPresalePrice", building, "presaleprice");
}

}  // namespace plinth::inline data
