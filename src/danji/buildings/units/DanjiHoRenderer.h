#pragma once

#include "danji/buildings/units/IHoRenderer.h"
#include "danji/core/DanjiCameraState.h"
#include "data/records/DanjiHoTransformData.h"
#include "data/records/WindowPoint.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

namespace plinth::inline engine {
class Collider;
class Material;
}  // namespace plinth::inline engine

namespace plinth::danji {

class DanjiHoModel;
class UnitLabel;

/// One unit of a building, or a blank place in it: the unseen shell that taps hit, its panel and its interior.
class DanjiHoRenderer final : public IHoRenderer {
public:
    /// Makes a unit on a new child of `building`, named by the digits of its number. Make all of a building's units in
    /// one frame: they then look for their facades together, and see each other.
    static DanjiHoRenderer& Create(const DanjiServices& services, SceneObject& building, const DanjiHoData& data,
                                   Listings itemDatas, const Placements& placements);

    DanjiHoRenderer();
    ~DanjiHoRenderer() override;

    /// Each frame, also while its object is inactive, with the view in which the camera last came to rest. A unit
    /// whose label is to move to the facade that faces the camera adds itself to `facing`.
    void Do(DanjiCameraState state, std::vector<DanjiHoRenderer*>& facing);
    /// Shows the label of each of one building's units on the first of its facades toward the camera, in the order
    /// the camera looks along them, that no other unit hides. All units' rays to one facade each go out together.
    static void ShowFacingPanels(std::span<DanjiHoRenderer* const> units);
    void End();

    /// A blank place: it has no number and no interior.
    bool IsEmpty() const { return Data().meta.호.empty(); }
    /// 12 and 3 for "1203호"; -1 unless its number has three or four digits.
    int Floor() const;
    int LineNumber() const;
    /// Throws `MissingReference` for a blank place, and after `End`.
    DanjiHoModel& Model() const;
    /// Switches a duplex to another level.
    void ShowModelByFloorIndex(int floor, bool show);
    /// In the world. Levels without a window are left out of the map.
    std::vector<WindowPoint> GetWorldWindowPoints(int floor) const;
    std::map<int, std::vector<WindowPoint>> GetWorldWindowPoints() const;

    /// Begins its panels afresh, and takes them away.
    void OnSelectDong();
    void OnUnselectDong();
    const DanjiHoPanel* TargetHoPanel() const override;

    /// Shows or hides the shell.
    void Show(bool show);
    /// A selected unit lets rays through.
    bool IsSelected() const;
    void Select();
    void Unselect();
    void Check();
    void Uncheck();
    /// After a change of the room-type filter.
    void UpdateHoColor();

    void Visit() { visited = true; }
    /// For analytics.
    const char* VisitState() const { return visited ? "재방문" : "첫진입"; }

private:
    void CreateShell();
    void Initialize(const Placements& placements);
    /// Appends its facades that face the camera, the one the camera looks most straight into first.
    void AddPanelsFacingCamera(std::vector<const DanjiHoPanel*>& candidates) const;
    void OnChangeCameraState(DanjiCameraState previous, DanjiCameraState state);

    std::unique_ptr<DanjiHoModel> model;
    std::shared_ptr<Material> normalMaterial;
    Ref<Collider> collider;
    bool checked = false, visited = false;

    /// There from `OnSelectDong` to `OnUnselectDong`.
    std::unique_ptr<UnitLabel> label;
    /// The view's centre and state for which the panel was last chosen.
    std::optional<std::pair<Vec3, DanjiCameraState>> chosenFor;
};

}  // namespace plinth::danji
