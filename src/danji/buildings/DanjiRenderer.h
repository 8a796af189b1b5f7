#pragma once

#include "danji/buildings/DanjiRoomTypeHelper.h"
#include "danji/buildings/UnitPrices.h"
#include "danji/buildings/units/UnitModels.h"
#include "danji/core/DanjiServices.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

#include <array>
#include <optional>

namespace plinth::inline data {
struct ItemData;
}

namespace plinth::danji {

class DanjiDongRenderer;

/// All buildings of the complex: it makes them, drives them, passes on what concerns every one, and holds what their
/// units share, their interiors and prices.
class DanjiRenderer : public Component {
public:
    void Construct(const DanjiServices& value);
    void Describe(Fields& fields) override;

    /// Starts the units' interiors afresh, chooses the room types' colours, resets the filters, and builds the loaded
    /// complex on the land, which must be there. Its buildings have to hear of the camera's changes before the scene
    /// controller, so call it first.
    void Begin();
    void Do();
    void LastDo();
    /// Also harmless before `Begin`.
    void End();

    /// In the order of the complex's data.
    const std::vector<Ref<DanjiDongRenderer>>& Dongs() const { return dongs; }
    /// The interiors of the units, from `Begin` on.
    UnitModels& Models();
    UnitPrices& Prices() { return *prices; }
    /// The overlay that holds the titles and, below them, the listing tags.
    SceneObject& TitleCanvas() const { return *canvas; }
    SceneObject& ItemTagRoot() const { return *itemTagRoot; }

    void UpdateDanjiRoomTypeState(std::span<const RoomTypeData> enabled);
    /// Hides every outline, and the shadow of the selected building.
    void SelectDong(const DanjiDongRenderer& selected);
    void UnselectDong();
    /// Hands the complex's listings to the tags and titles.
    void InitItemTagCenter();

    /// Once the ground has given the buildings their land fill.
    void GenerateHullMeshes();
    void ShowTitles(bool active);
    /// What the titles that are shown cover of the screen.
    std::vector<Rect> TitleAreas() const;

private:
    void LoadDongs();
    void SortTitles();

    Ref<SceneObject> canvas, itemTagRoot;
    std::array<Color, DanjiRoomTypeHelper::PaletteSize> roomTypeColorPalette;

    const DanjiServices* services = nullptr;
    std::optional<UnitModels> models;
    std::optional<UnitPrices> prices;
    std::vector<Ref<DanjiDongRenderer>> dongs;
    int titleUpdateTick = 0;
    std::optional<Vec3> titlesSortedFrom;
};

}  // namespace plinth::danji
