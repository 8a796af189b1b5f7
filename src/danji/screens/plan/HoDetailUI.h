#pragma once

#include "danji/core/DanjiCameraState.h"
#include "danji/screens/header/RoomDetail.h"
#include "danji/screens/plan/HoDetailInfo.h"
#include "ui/core/ScreenUI.h"

namespace plinth::inline data {
struct ItemData;
}

namespace plinth::danji {

class ListingDetails;
class UnitViews;

/// The floor plan of the selected unit, with its windows, facts, zoom buttons and, for a duplex, a switch of levels.
class HoDetailUI : public ScreenUI {
public:
    struct HoDetailUIParam {
        Ref<DanjiHoRenderer> SelectedHo;
        /// In the world.
        WindowPointsByLevel WindowPoints;
        UserPose User;
        /// Fetches the unit's information even if it is held already.
        bool IsNewItemData = false;
    };

    void Construct(const DanjiServices& value, UnitViews& unitViews, ListingDetails& listingDetails);

    void Initialize() override;
    void Begin(const UIParam& param) override;
    void Close() override;

private:
    const HoDetailUIParam& Opening() const { return Parameter().Require<HoDetailUIParam>(); }

    Task<> RefreshListing(const ItemData* item);
    void ShowDetail(const DanjiHoDetailData& detail);
    void CreateFloorToggles();
    void OnToggledDuplex(int level);
    void OnChangeCameraState(DanjiCameraState previous, DanjiCameraState current);
    void OnAreaUnitChanged(bool fromUi);
    void OnWindowButtonClick(int level);
    void Zoom(bool in);
    void UpdateZoomState(bool zoomed);
    void CompleteHint();

    const DanjiServices* services = nullptr;
    UnitViews* views = nullptr;
    ListingDetails* details = nullptr;
    Ref<HoDetailInfo> info;
    std::optional<RoomDetail> roomDetail;
    /// The unit that was shown last time.
    int previousHoId = 0;
    /// The level to which closing returns.
    int previousFloorIndex = 0;
    bool isOpen = false, isDebugMode = false;
    TaskScope requests;
};

}  // namespace plinth::danji
