#pragma once

#include "danji/buildings/units/IHoRenderer.h"
#include "danji/core/DanjiCameraState.h"

namespace plinth::inline data {
struct RoomTypeData;
}

namespace plinth::danji {

/// The glowing mark of a unit that has listings. It hides while the filters let none of the open ones through.
class DanjiItemHoRenderer final : public IHoRenderer {
public:
    /// Makes a mark, already begun, on a new child of `building` named like "1203호_item". `itemDatas` is not empty.
    static DanjiItemHoRenderer& Create(const DanjiServices& services, SceneObject& building, const DanjiHoData& data,
                                       Listings itemDatas);

    void End();
    /// In the complex view, shows the mark only near the height that the camera looks at.
    void Do(DanjiCameraState state);

    /// False hides it whatever the filters say.
    void SetEnable(bool value);
    /// Holds the glow at its brightest, or lets it go.
    void HoldFXMax(bool hold);

    /// Its panels are never drawn: they are what sale-type tags point at.
    void BeginPanel() { panelsBegun = true; }
    void EndPanel() { panelsBegun = false; }
    const DanjiHoPanel* TargetHoPanel() const override;

private:
    void Begin();
    void OnChangeRoomTypes(std::span<const RoomTypeData> filters);
    void OnChangeTranTypes(const std::string& text, std::span<const std::string> filters, bool isOnlyTradable);
    void UpdateVisibility();

    bool enable = true, enableByRoomType = true, enableByTranType = true;
};

}  // namespace plinth::danji
