#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace plinth::inline data {

/// An estimate for one trade type, in units of 10,000 won.
struct TranTypePrice {
    int price = 0;
    int pyeongPrice = 0;
};

/// The estimated market prices of a unit.
struct DanjiHoPrice {
    int areahoId = 0;
    std::optional<TranTypePrice> trade;
    std::optional<TranTypePrice> charter;
};

/// The official price of a unit.
struct DanjiHoPublicPrice {
    int areaHoId = 0;
    int year = 0;
    std::int64_t price = 0;
};

/// The presale prices of a unit.
struct DanjiHoPresalePrice {
    int areaHoId = 0;
    std::int64_t price = 0;
    std::int64_t hoPrice = 0;
    std::int64_t roomTypePrice = 0;
};

/// The market prices of a building's units.
struct DanjiHoPriceData {
    std::vector<DanjiHoPrice> hestaraPrice;
};

/// The official prices of a building's units.
struct DanjiHoPublicPriceData {
    std::vector<DanjiHoPublicPrice> publicPrices;
};

/// The presale prices of a building's units.
struct DanjiHoPresalePriceData {
    std::vector<DanjiHoPresalePrice> presalePrices;
};

}  // namespace plinth::inline data
