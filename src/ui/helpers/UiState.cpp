/*
 * Holds the display settings that screens share and announces their changes. Each method here
 * except Initialize stores the new value first and then raises its event, so a listener that reads
 * the state already sees the change.
 */
#include "ui/helpers/UiState.h"

#include "engine/Engine.h"

namespace plinth::inline ui {

UiState& UiHelper::State() {
    return Service<UiState>();
}

void UiState::Initialize(std::span<const RoomTypeData> roomTypes, std::string_view serviceType) {
    // These three service types start with presale prices; any other text, an empty one included,
    // starts with DanjiHoPrice.
    const bool isPresale = serviceType == "청약중" || serviceType == "청약마감" || serviceType == "입주예정";
    Pyeong = false;
    AllRoomType = true;
    EnableRoomTypes = std::vector(roomTypes.begin(), roomTypes.end());
    PriceType = isPresale ? UnitPriceType::DanjiHoPresalePrice : UnitPriceType::DanjiHoPrice;
}

void UiState::RoomTypeFilterChange(std::vector<RoomTypeData> values, bool allRoomType) {
    AllRoomType = allRoomType;
    // Copied rather than moved, because `values` is still needed for the event below.
    EnableRoomTypes = values;
    OnChangeRoomType.Raise(values);
}

// The event carries a view of the caller's prices, not a copy. The same holds for the two methods
// that follow.
void UiState::ShowHoPrice(std::span<const DanjiHoPrice> prices) {
    PriceType = UnitPriceType::DanjiHoPrice;
    OnShoHoPrice.Raise(prices);
}

void UiState::ShowHoPublicPrice(std::span<const DanjiHoPublicPrice> prices) {
    PriceType = UnitPriceType::DanjiHoPublicPrice;
    OnShowHoPublicPrice.Raise(prices);
}

void UiState::ShowHoPresalePrice(std::span<const DanjiHoPresalePrice> prices) {
    PriceType = UnitPriceType::DanjiHoPresalePrice;
    OnShowHoPresalePrice.Raise(prices);
}

// `None` tells listeners that the panels now show facts instead of a price.
void UiState::ShowHoInformation() {
    PriceType = UnitPriceType::None;
    OnShowHoInformation.Raise();
}

void UiState::ShowPyeong(bool fromUi) {
    Pyeong = true;
    OnShowPyeong.Raise(fromUi);
}

void UiState::ShowM2(bool fromUi) {
    Pyeong = false;
    OnShowM2.Raise(fromUi);
}

}  // namespace plinth::inline ui
