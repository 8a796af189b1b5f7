#pragma once

#include "danji/buildings/DanjiLandFillable.h"
#include "danji/core/DanjiCameraState.h"
#include "danji/core/DanjiServices.h"
#include "data/records/DanjiDongData.h"
#include "data/records/DanjiDongHoData.h"

#include <memory>

namespace plinth::inline engine {
class Mesh;
}

namespace plinth::danji {

class DanjiHoRenderer;
class DongLabels;

/// One building of the complex. Its object is named by its number, stands at the complex's origin at the height of
/// the land, and carries the collider that taps hit.
class DanjiDongRenderer final : public DanjiLandFillable {
public:
    DanjiDongRenderer();
    ~DanjiDongRenderer() override;

    /// Builds it whole, but for its units. `isDongBottomColor` gives its lowest floors a base of another colour.
    void Construct(const DanjiServices& services, const DanjiDongData& dong, const DanjiDongHoData& units,
                   bool isDongBottomColor);
    void Do() override;
    void LastDo();
    void End();

    const DanjiDongData& DongData() const { return *dongData; }
    const DanjiBuildingData& BuildingData() const { return unitData->building; }
    BuildingId Id() const override { return dongData->meta.bd_id; }
    /// "101" for "101동".
    std::string Number() const;
    /// Blank places count too.
    int GetHoCountByRoomTypes(std::span<const int> roomTypeIds) const;

    Bounds WorldBounds() const override;
    Vec3 Center() const { return WorldBounds().Center(); }
    std::span<const Vec3> GetBoundPoints() const override { return boundPoints; }
    float GroundHeight() const override;
    /// Of its lowest unit, in its own coordinates.
    float BottomHeight() const { return bottomHeight; }
    /// In its own coordinates.
    const Mesh& FacadeMesh() const;

    /// The view in which the camera last came to rest.
    DanjiCameraState LastCameraState() const { return lastCameraState; }

    // Selection

    bool IsSelected() const { return selected; }
    void Select();
    void Unselect();
    /// Hides it while it stands in front of the selected building.
    void Overlap() { SetOverlap(true); }
    void Unoverlap() { SetOverlap(false); }
    void SelectDongEnableOutlineMesh(bool isSelectedDong);
    void UnSelectDongEnableOutlineMesh();
    /// The hull is an unseen prism around it for the camera's rays. It is active while the building is selected.
    void GenerateHullMesh();
    void SetHullActive(bool active);
    void SetColliderEnabled(bool enabled);

    // Looks

    void EnableRoomTypeState(std::span<const RoomTypeData> enabled);
    /// Off for pictures without the room types' colours. On also brings back a tint that was hidden.
    void ActiveHoTypeColors(bool active);
    /// The walls and their tint.
    void ShowModel(bool show);
    /// The look from inside a unit: no tint.
    void ChangeToForegroundMaterial(bool isOn);
    /// Below 1, makes it see-through and puts its name beside it.
    void MakeTransperntInDanjiView(float alpha);

    // Title

    /// False hides it at once; true lets it show within a few frames, if its roof is in sight.
    void ShowTitle(bool active);
    void BeginTitleFadeOut();
    /// False leaves the count of listings out of the title.
    void ForceChangeTradable(bool tradable);
    DongLabels& Labels() const;

    // Units and listings

    /// Makes the renderers of its units, unless they are there.
    void LoadHos();
    /// Numbered units in facade order, then blank places. Empty until `LoadHos`.
    const std::vector<Ref<DanjiHoRenderer>>& Hos() const;
    /// Starts every unit's panels.
    void SelectHos();
    /// Hands the complex's listings to its tags and title.
    void UpdateItems();
    /// The listing tags.
    void ShowItems(bool enable);
    void ShowItemSaleTypeTags(bool enable);
    /// The glowing marks of listed units.
    void ActiveItems(bool enable);
    /// Holds the glow of a listed unit, named without its suffix, at its brightest.
    void ItemFXHold(std::string_view hoNumber, bool hold);
    /// The highlight of the selected unit.
    void CreateSelectedHoRenderer(const DanjiHoRenderer& ho);
    void RemoveSelectedHoRenderer();
    /// The room-type models that its units hold.
    std::vector<Ref<SceneObject>> GetHoModels() const;

private:
    struct Parts;

    void FitToLand();
    void SetHighlighted(bool highlighted);
    void SetOverlap(bool value);
    void OnChangeCameraBeginState(DanjiCameraState previous, DanjiCameraState next);
    void OnChangeCameraState(DanjiCameraState previous, DanjiCameraState state);
    void OnPrepareDongViewToWindowView();

    const DanjiServices* services = nullptr;
    const DanjiDongData* dongData = nullptr;
    const DanjiDongHoData* unitData = nullptr;

    float bottomHeight = 0;
    std::vector<Vec3> boundPoints;
    std::unique_ptr<Parts> parts;

    DanjiCameraState lastCameraState = DanjiCameraState::None;
    bool selected = false, overlap = false;
};

}  // namespace plinth::danji
