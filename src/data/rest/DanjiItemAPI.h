/*
 * Offers listings by complex or by id, and prices by building, each as a task that yields an
 * envelope.
 */
#pragma once

#include "data/records/ItemData.h"
#include "data/records/ItemDetailData.h"
#include "data/records/Prices.h"
#include "data/rest/BaseAPI.h"
#include "framework/lifecycle/PlinthStage.h"

namespace plinth::inline data {

/// The endpoints of listings and prices. All are sent with retry.
class DanjiItemAPI : public BaseAPI {
public:
    explicit DanjiItemAPI(const PlinthStage& stage) : BaseAPI(stage.API) {}

    ReplyTask<std::vector<int>> GetItemIds(std::string danjiId, bool timeCheck = false) const;
    ReplyTask<std::vector<ItemData>> PostItemGoods(std::vector<int> itemIds, bool timeCheck = false) const;
    // `agentSeed` is sent as the query value `seedMaker`.
    ReplyTask<ItemDetailData> GetItemDetail(std::string itemId, std::string agentSeed) const;

    ReplyTask<DanjiHoPriceData> GetDanjiHoPrice(BuildingId building) const;
    ReplyTask<DanjiHoPublicPriceData> GetDanjiHoPublicPrice(BuildingId building) const;
    ReplyTask<DanjiHoPresalePriceData> GetDanjiHoPresalePrice(BuildingId building) const;

private:
    // Defined in DanjiItemAPI.cpp, so only code there can instantiate it. `kind` is the last part
    // of the path; pass literals for both pointers, since the task keeps using them after the
    // call.
    template <class Prices>
    ReplyTask<Prices> GetPrices(const char* spanName, BuildingId building, const char* kind) const;
};

}  // namespace plinth::inline data
