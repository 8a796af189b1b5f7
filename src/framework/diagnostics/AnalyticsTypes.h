#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plinth::inline framework {

/// What happened.
enum class PinpointEventType {
    HS_SCREEN_VIEW,
    HS_SCREEN_CLICK,
    FRAME_COUNT,
    ITEM_SHOW,
    ECOMMERCE_PURCHASE,
    APART_PURCHASE,
    HS_ZONE_ENTER_LEAVE,
    HS_CONTENT_IMPRESSION,
};

/// Where it happened.
enum class ScreenType {
    PLINTH_APT,
    PLINTH_APT_DONG,
    PLINTH_APT_HO,
    PLINTH_APT_ITEM,
    PLINTH_WINDOOW_VIEW,
    PLINTH_SALE3DTOUR_MAIN,
    PLINTH_SALE3DTOUR_CHARACTER_SELECT,
    PLINTH_SALE3DTOUR,
    PLINTH_SALE3DTOUR_VIEW_AROUND_ENV,
    PLINTH_SALE3DTOUR_VIEW_RESORT_COMPLEX,
    PLINTH_SALE3DTOUR_VIEW_TYPE_INFORMATION,
};

/// The text by which analytics knows it.
std::string_view GetStringValue(PinpointEventType type);
std::string_view GetStringValue(ScreenType type);

/// Keys and values, in the order they are sent.
using EventAttributes = std::vector<std::pair<std::string, std::string>>;

}  // namespace plinth::inline framework
