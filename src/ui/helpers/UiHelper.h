#pragma once

#include "data/records/ItemData.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <span>
#include <string>

/// Measures of the screen and the Korean texts of listings. The event hub, `UiHelper::State()`, is in UiState.h.
namespace plinth::inline ui::UiHelper {

/// The size that screens are authored for.
constexpr float ReferenceWidth = 1080, ReferenceHeight = 1920;

float WidthAspectRatio();
float HeightAspectRatio();
/// A uniform scale in x and y; z is 0.
Vec3 AdjustScaleFormWidth();
Vec3 AdjustScaleFormHeight();
/// Turns pixels into the units of a web view's margins.
float ScreenDpiRatio();

/// "1.2억" for 12,345. `quantity` is in units of 10,000 won; tenths are cut, not rounded.
std::string ConvertQuantityToWonUnit(std::int64_t quantity);
std::string ConvertItemDataStatusTypeString(ItemData::StatusType type);
std::string ConvertTradeTypeString(ItemData::TranType tranType);
/// With `cancelLine`, struck through unless the listing is open.
std::string ConvertTradeTypeString(const ItemData& data, bool cancelLine);
/// "매매 5억" or "월세 1천/50". `priceOnly` drops the trade type of a monthly rent only.
std::string ItemTitle(const ItemData& itemData, bool priceOnly);
/// The title of a unit's only listing, or the trade types of its open ones: "매매/월세".
std::string ItemTitle(std::span<const ItemData* const> itemDatas);

/// The part of the screen in which listing tags may stand, in pixels from the bottom left.
namespace ItemTag {

float VisibleRectLeft();
float VisibleRectRight();
float VisibleRectTop();
constexpr float VisibleRectBottom() {
    return 0;
}
Vec2 VisibleCenter();
/// The edges are outside.
bool InRect(Vec2 position);

}  // namespace ItemTag
}  // namespace plinth::inline ui::UiHelper
