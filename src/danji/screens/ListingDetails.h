#pragma once

#include "danji/core/DanjiServices.h"
#include "data/records/DanjiHoInfoData.h"
#include "data/records/ItemData.h"
#include "data/records/ItemDetailData.h"
#include "engine/async/Task.h"

namespace plinth::danji {

/// The latest listing detail and unit information. Both give none when the service declines, and throw when the
/// request fails.
class ListingDetails {
public:
    explicit ListingDetails(const DanjiServices& services) : services(services) {}

    /// None for a null `item`.
    Task<std::optional<ItemDetailData>> GetSelectedItemDetail(bool forceRefresh, const ItemData* item);
    Task<std::optional<DanjiHoInfoData>> GetSelectedDanjiHoInfoData(bool forceRefresh, std::string hoId,
                                                                    std::string tranType);

    /// Whether the complex has an agent for inquiries.
    bool InquirableDanji() const { return hasDanjiAgent; }
    void SetInquirableDanji(bool value);

private:
    const DanjiServices& services;
    std::optional<ItemDetailData> itemDetail;
    std::optional<DanjiHoInfoData> hoInfo;
    std::string hoInfoId;
    bool hasDanjiAgent = false;
};

}  // namespace plinth::danji
