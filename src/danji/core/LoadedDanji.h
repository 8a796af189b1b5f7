#pragma once

#include <string>

namespace plinth::inline framework {
class PlinthDataProvider;
}
namespace plinth::inline data {
struct Danji;
struct DanjiFetcherResult;
struct RoomTypeData;
}  // namespace plinth::inline data

namespace plinth::danji {

class DanjiStaticAssets;

/// The complex that the scene shows, as it was loaded: its records, its models and the catalogue. Its id is known from
/// the start; the rest is there once the scene has begun, and asking for it sooner throws.
class LoadedDanji {
public:
    explicit LoadedDanji(const PlinthDataProvider& dataProvider) : dataProvider(dataProvider) {}

    /// As the scene begins.
    void Take(DanjiFetcherResult& result) { loaded = &result; }

    const std::string& DanjiId() const;
    Danji& Complex() const;
    DanjiFetcherResult& Loaded() const;
    DanjiStaticAssets& StaticAssets() const;
    const std::string& ServiceType() const;
    /// People live there, so it has market and public prices.
    bool ActivateState() const;
    /// It is still being sold.
    bool PresaleServiceType() const;
    /// Null when there is none.
    const RoomTypeData* GetRoomTypeData(int roomTypeId) const;
    /// Low enough for trees to block its windows.
    bool HasLowFloorDong() const;

private:
    const PlinthDataProvider& dataProvider;
    DanjiFetcherResult* loaded = nullptr;
};

}  // namespace plinth::danji
