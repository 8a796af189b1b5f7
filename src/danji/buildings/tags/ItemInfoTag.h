#pragma once

#include "danji/buildings/tags/UnitTag.h"

namespace plinth::inline data {
struct RoomTypeData;
}

namespace plinth::danji {

class DanjiDongRenderer;

/// "1203호 | 112A/84m²", or only the number without a room type.
std::string ItemInfoText(const std::string& unitNumber, const RoomTypeData* roomType, bool pyeong);

/// The card of a listing: its price, unit and picture. A tap opens its unit.
class ItemInfoTag final : public UnitTag {
public:
    void Construct(const DanjiServices& services, DanjiDongRenderer& building, const ItemData& item,
                   const DanjiHoData& unit);

    int Id() const override;
    /// After a change of the room types or of the unit of area.
    void RefreshInfo();

private:
    bool IsInTagArea(Vec2 point) const override;
    const char* ThrottleReason() const override { return "ItemInfoTag:UpdatePosition"; }
    void OnDisable() override;

    void ShowState();
    Task<> SetImage(std::string address);
    void SetPressed(bool pressed);
    void OnClickItemButton();
    Task<> SelectAfterPress();

    Ref<DanjiDongRenderer> building;
    const ItemData* itemData = nullptr;
    const DanjiHoData* hoData = nullptr;
    TaskHandle click;
    TaskScope download;
};

}  // namespace plinth::danji
