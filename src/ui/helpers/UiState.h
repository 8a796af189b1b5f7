#pragma once

#include "data/records/DanjiData.h"
#include "data/records/Prices.h"
#include "engine/math/Vector.h"
#include "engine/scene/Event.h"

#include <span>

namespace plinth::inline engine {
class SceneObject;
}

namespace plinth::inline ui {

/// The kind of price that the unit panels show; with `None` they show facts about the unit.
enum class UnitPriceType { None, DanjiHoPrice, DanjiHoPublicPrice, DanjiHoPresalePrice };

/// What screens, tags and renderers tell each other without knowing each other: `UiHelper::State()`.
/// Listen to the events; raise them through the methods, which update the shared values first.
class UiState {
public:
    /// Resets the filters, the area unit and the price kind for a new complex. Raises nothing.
    void Initialize(std::span<const RoomTypeData> roomTypes, std::string_view serviceType);

    /// `values` are the trade-type keys that the filter lets through.
    void TradeTypeFilterChange(const std::string& label, std::span<const std::string> values, bool isOnlyTradable) {
        OnTradeTypeFilterChanged.Raise(label, values, isOnlyTradable);
    }
    void RoomTypeFilterChange(std::vector<RoomTypeData> values, bool allRoomType);
    void ShowHoPrice(std::span<const DanjiHoPrice> prices);
    void ShowHoPublicPrice(std::span<const DanjiHoPublicPrice> prices);
    void ShowHoPresalePrice(std::span<const DanjiHoPresalePrice> prices);
    void ShowHoInformation();
    void ChangeHoInformationText(const std::string& text) { OnChangeHoInformationText.Raise(text); }
    /// `fromUi` is false when a web page asked for it.
    void ShowPyeong(bool fromUi);
    void ShowM2(bool fromUi);
    void ChangeSunPositions(SceneObject& pivot, std::span<const Vec3> positions, int sunriseHour, int sunsetHour) {
        OnChangeSunPositions.Raise(pivot, positions, sunriseHour, sunsetHour);
    }
    void ChangeResolution(int width, int height) { OnChangeResoluton.Raise(width, height); }
    void ShowPhoneVerification() { OnShowPhoneVerification.Raise(); }
    void CompletePhoneVerification() { OnCompletePhoneVerification.Raise(); }
    void RetryPhoneVerification() { OnRetryPhoneVerification.Raise(); }
    void UpdatePhoneVerification(const std::string& number) { OnUpdatePhoneVerification.Raise(number); }
    /// `duration` is a text such as "350 ms".
    void CompleteWebViewLoading(const std::string& duration) { OnCompleteWebViewLoading.Raise(duration); }
    void ChangeLoadingProgress(float progress) { OnChangeLoadingProgress.Raise(progress); }
    void StartIntroVideo() { OnStartIntroVideo.Raise(); }
    void OpenAgentCard() { OnOpenAgentCard.Raise(); }
    void CloseAgentCard() { OnCloseAgentCard.Raise(); }

    /// The room types that the filter lets through.
    std::vector<RoomTypeData> EnableRoomTypes;
    bool AllRoomType = true;
    /// Areas are shown in pyeong instead of m².
    bool Pyeong = false;
    UnitPriceType PriceType = UnitPriceType::None;
    /// The resting height in pixels of the sheet that opened last.
    float UIWebViewInitHeight = 0;

    Event<std::string, std::span<const std::string>, bool> OnTradeTypeFilterChanged;
    Event<std::span<const RoomTypeData>> OnChangeRoomType;
    Event<std::span<const DanjiHoPrice>> OnShoHoPrice;
    Event<std::span<const DanjiHoPublicPrice>> OnShowHoPublicPrice;
    Event<std::span<const DanjiHoPresalePrice>> OnShowHoPresalePrice;
    Event<> OnShowHoInformation;
    Event<std::string> OnChangeHoInformationText;
    Event<bool> OnShowPyeong, OnShowM2;
    Event<SceneObject&, std::span<const Vec3>, int, int> OnChangeSunPositions;
    Event<int, int> OnChangeResoluton;
    Event<> OnShowPhoneVerification, OnCompletePhoneVerification, OnRetryPhoneVerification;
    Event<std::string> OnUpdatePhoneVerification;
    Event<std::string> OnCompleteWebViewLoading;
    Event<float> OnChangeLoadingProgress;
    Event<> OnStartIntroVideo;
    Event<> OnOpenAgentCard, OnCloseAgentCard;
};

namespace UiHelper {
UiState& State();
}

}  // namespace plinth::inline ui
