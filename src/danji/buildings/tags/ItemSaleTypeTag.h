#pragma once

#include "danji/buildings/tags/UnitTag.h"

namespace plinth::danji {

/// A small card that names the trade type of each of a unit's listings, one to a line.
class ItemSaleTypeTag final : public UnitTag {
public:
    void Construct(const DanjiServices& services, const Listings& items, const DanjiHoData& unit);

    int Id() const override { return hoId; }

private:
    const char* ThrottleReason() const override { return "ItemSaleTypeInfoTag:UpdatePosition"; }

    int hoId = 0;
};

}  // namespace plinth::danji
