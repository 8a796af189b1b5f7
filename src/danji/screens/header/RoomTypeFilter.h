#pragma once

#include "danji/core/DanjiCameraState.h"
#include "danji/core/DanjiServices.h"
#include "danji/screens/header/RoomTypeChips.h"

#include <functional>

namespace plinth::inline engine {
class ScrollView;
}

namespace plinth::inline ui {
class ScreenUI;
class ScrollbarEx;
}  // namespace plinth::inline ui

namespace plinth::danji {

class RoomTypeEntry;

/// The header's chips, which narrow the room types that the whole scene shows. Many of them fold into a few rows.
class RoomTypeFilter : public Tracked {
public:
    /// Makes the chips; `header` must be active. `lastView` answers the view that the camera last came to rest in.
    RoomTypeFilter(const DanjiServices& services, std::function<DanjiCameraState()> lastView, ScreenUI& header);

    /// Below the top row.
    int RowCount() const { return rowCount; }
    bool IsScrolling() const;
    void ShowAreas(bool pyeong);
    /// For a change of view, whose own clip folds the rows.
    void Fold();

private:
    void MakeChips();
    void FillRows();
    void OnChoiceChanged();
    void ShowChoice();
    void OnClickSwitchExpand();
    void Trigger(std::string_view name);

    const DanjiServices& services;
    std::function<DanjiCameraState()> lastView;
    ScreenUI& header;
    Ref<ScrollView> scroll;
    Ref<ScrollbarEx> scrollbar;
    RoomTypeChoice choice;
    std::vector<Ref<RoomTypeEntry>> chips;
    int rowCount = 0;
    bool expanded = false;
};

}  // namespace plinth::danji
