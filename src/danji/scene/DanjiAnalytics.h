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
std::string SelectedDongName(const DanjiManager& manager);
std::string SelectedHoName(const DanjiManager& manager);

void SceneOpened(const DanjiManager& manager);
void DongTapped(const DanjiManager& manager);
void DongViewReached(const DanjiManager& manager);
/// Through its listing, if there is one.
void HoTapped(const DanjiManager& manager, const DanjiHoMeta& ho, const ItemData* listing);

/// `step` is "진입" or "완료".
void HoModelLoad(const DanjiManager& manager, const char* step, const std::string& visitState, const DanjiHoMeta& ho);
void NoFloorPlan(const DanjiManager& manager, const char* reason, const DanjiHoMeta& ho);
void FrameRate(const DanjiManager& manager, const char* viewName, float averageFps);

}  // namespace plinth::danji::analytics
