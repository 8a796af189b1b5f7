#pragma once

#include "danji/core/DanjiServices.h"
#include "data/records/Danji.h"
#include "engine/async/TaskScope.h"

namespace plinth::danji {

/// Market, public and presale prices, fetched once per building and handed to the unit panels.
class UnitPrices {
public:
    explicit UnitPrices(const DanjiServices& services) : services(services) {}

    /// Fetches the kinds that the selected building lacks, and shows the kind in use as soon as it is there.
    void PrepareHoPriceData();
    void CancelHoPriceData() { fetches.StopAll(); }

    /// Each does nothing until that kind has arrived for the selected building.
    void ShowHoPriceOnPanel() const;
    void ShowHoPublicPriceOnPanel() const;
    void ShowHoPresalePriceOnPanel() const;

    /// Null when there is none, or none yet.
    const DanjiHoPrice* GetDanjiHoPriceData(BuildingId building, int hoId) const;
    const DanjiHoPresalePrice* GetDanjiHoPresalePriceData(BuildingId building, int hoId) const;

private:
    template <class Kind>
    Task<> Prepare(BuildingId building);
    template <class Kind>
    void Show() const;

    const DanjiServices& services;
    TaskScope fetches;
};

}  // namespace plinth::danji
