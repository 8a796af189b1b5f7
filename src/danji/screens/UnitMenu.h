#pragma once

#include "danji/core/DanjiServices.h"
#include "data/records/ItemData.h"
#include "data/records/ItemDetailData.h"
#include "engine/async/TaskScope.h"

#include <span>

namespace plinth::inline ui {
class ScreenUI;
}

namespace plinth::danji {

/// The page that a unit offers.
enum class UnitPage { Shorts, ListingWithoutVr, Detail };

/// A listing's page only when the unit has listings and none of them is closed.
UnitPage ChooseUnitPage(std::span<const ItemData* const> listings);

/// The button at the bottom of the window view, which opens the unit's page.
class UnitMenu {
public:
    UnitMenu(const DanjiServices& services, ScreenUI& screen);

    /// For the selected unit.
    void Show();
    void Hide();

private:
    Task<> ShowWithItemDetail();
    void OpenShorts() const;
    void OpenDetail() const;

    const DanjiServices& services;
    ScreenUI& screen;
    std::optional<ItemDetailData> itemDetail;
    TaskScope loading;
};

}  // namespace plinth::danji
