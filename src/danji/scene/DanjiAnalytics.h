#pragma once

#include "danji/core/DanjiServices.h"

#include <string>

namespace plinth::inline data {
struct DanjiHoMeta;
struct ItemData;
}  // namespace plinth::inline data

/// The usage events of the scene controller.
namespace plinth::danji::analytics {

// As events name them; empty when none is selected.
std::string SelectedDongName(const DanjiServices& services);
std::string SelectedHoName(const DanjiServices& services);

void SceneOpened(const DanjiServices& services);
void DongTapped(const DanjiServices& services);
void DongViewReached(const DanjiServices& services);
/// Through its listing, if there is one.
void HoTapped(const DanjiServices& services, const DanjiHoMeta& ho, const ItemData* listing);

/// `step` is "진입" or "완료".
void HoModelLoad(const DanjiServices& services, const char* step, const std::string& visitState, const DanjiHoMeta& ho);
void NoFloorPlan(const DanjiServices& services, const char* reason, const DanjiHoMeta& ho);
void FrameRate(const DanjiServices& services, const char* viewName, float averageFps);

}  // namespace plinth::danji::analytics
