/*
 * Answers questions about the loaded complex from its records. Every accessor but `DanjiId` passes
 * through `Loaded`, so its one null check covers them all.
 */
#include "danji/core/LoadedDanji.h"

#include "danji/core/catalogue/DanjiStaticAssets.h"
#include "data/loading/DanjiFetcherResult.h"
#include "framework/lifecycle/PlinthDataProvider.h"

#include <algorithm>

namespace plinth::danji {

namespace {

constexpr int LowFloorCount = 6;

}  // namespace

const std::string& LoadedDanji::DanjiId() const {
    return dataProvider.Options().danjiId;
}

Danji& LoadedDanji::Complex() const {
    return Loaded().Danji;
}

DanjiFetcherResult& LoadedDanji::Loaded() const {
    if (!loaded)
        throw std::logic_error("The complex scene has not begun");
    return *loaded;
}

DanjiStaticAssets& LoadedDanji::StaticAssets() const {
    return Loaded().StaticAssets->Require<DanjiStaticAssets>();
}

const std::string& LoadedDanji::ServiceType() const {
    return Complex().Data.서비스구분;
}

bool LoadedDanji::ActivateState() const {
    // Compares the text exactly. A service type that is in neither this list nor that of
    // `PresaleServiceType` makes both false, so one is not the opposite of the other.
    return ServiceType() == "입주2년내" || ServiceType() == "입주2년후";
}

bool LoadedDanji::PresaleServiceType() const {
    return ServiceType() == "입주예정" || ServiceType() == "청약중" || ServiceType() == "청약마감";
}

const RoomTypeData* LoadedDanji::GetRoomTypeData(int roomTypeId) const {
    const std::vector<RoomTypeData>& roomTypes = Complex().Data.roomTypes;
    const auto found = std::ranges::find(roomTypes, roomTypeId, &RoomTypeData::roomTypeId);
    return found == roomTypes.end() ? nullptr : &*found;
}

bool LoadedDanji::HasLowFloorDong() const {
    // The limit itself is excluded: a building of 5 floors counts as low, one of 6 does not. A
    // complex without buildings gives false.
    return std::ranges::any_of(Complex().Data.dongs, [](const DongData& dong) { return dong.층수 < LowFloorCount; });
}

}  // namespace plinth::danji
