#pragma once

#include "danji/buildings/units/FakeWalls.h"
#include "danji/core/DanjiCameraState.h"
#include "danji/interior/LevelParts.h"
#include "data/records/DanjiHoTransformData.h"
#include "data/records/WindowPoint.h"

namespace plinth::danji {

class DanjiHoRenderer;

/// What a level was built from.
enum class LevelSource { Empty, Model, GroundPlan };

/// One level of a room type's interior. All units of the room type share it: it moves to the one selected last, and
/// from then on shows and hides its parts as the camera changes its view.
class DanjiHoModelInterior final : public Component {
public:
    /// A level without parts, at the world's origin, ready for a builder.
    static DanjiHoModelInterior& Create(const DanjiServices& services, int roomTypeId, int floor, LevelSource source,
                                        std::vector<WindowPoint> windowPoints = {});
    void Construct(const DanjiServices& services, int floor, LevelSource source, std::vector<WindowPoint> windowPoints);

    int Floor() const { return floor; }
    bool IsEmptyModel() const { return source == LevelSource::Empty; }
    LevelParts& Parts() { return *parts; }
    const LevelParts& Parts() const { return *parts; }
    /// In model coordinates.
    const std::vector<WindowPoint>& WindowPoints() const { return windowPoints; }
    /// The turn that makes it face as its unit does.
    float InitialAngle() const { return initialAngle; }
    /// Metres per model unit of height.
    float VerticalScale() const;

    /// Fits the built level into a unit, selected, and with the look of the floor plan.
    void AttachTo(DanjiHoRenderer& ho, const DanjiHoTransformData& placement, int activeFloorIndex);
    /// It belongs to the selected unit.
    bool IsSelected() const { return selected; }
    /// Makes it the level that is shown of its unit, or not.
    void Active(bool value);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnChangeCameraBeginState(DanjiCameraState previous, DanjiCameraState current);
    void OnPrepareWindowViewToDongView(const Ref<DanjiHoRenderer>& left);

    void Show(bool show);
    void DoorShow(bool show);
    void OpenToTheSky();
    void ChangeHoDetail();
    void ChangeWindowView();
    Task<> CloseIn();

    int floor = 0;
    LevelSource source = LevelSource::Empty;
    std::vector<WindowPoint> windowPoints;
    std::optional<LevelParts> parts;
    std::optional<FakeWalls> fakeWalls;

    Ref<DanjiHoRenderer> unit;
    float initialAngle = 0;
    bool selected = false, active = false;
    TaskHandle closingIn;
};

}  // namespace plinth::danji
