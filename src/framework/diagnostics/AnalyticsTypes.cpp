#include "framework/diagnostics/AnalyticsTypes.h"

#include <array>

namespace plinth::inline framework {

std::string_view GetStringValue(PinpointEventType type) {
    constexpr std::array Texts = {
        "HS_SCREEN_VIEW",     "HS_SCREEN_CLICK", "FRAME_COUNT",         "ITEM_SHOW",
        "ECOMMERCE_PURCHASE", "APART_PURCHASE",  "HS_ZONE_ENTER_LEAVE", "HS_CONTENT_IMPRESSION",
    };
    return Texts.at(std::size_t(type));
}

std::string_view GetStringValue(ScreenType type) {
    constexpr std::array Texts = {
        "아파트plinth",
        "아파트동상세",
        "아파트호상세",
        "아파트매물상세",
        "전경뷰",
        "분양3D투어메인",
        "분양3D캐릭터선택",
        "분양3D투어",
        "분양3D투어주변환경보기",
        "분양3D투어단지구성보기",
        "분양3D투어타입정보보기",
    };
    return Texts.at(std::size_t(type));
}

}  // namespace plinth::inline framework
