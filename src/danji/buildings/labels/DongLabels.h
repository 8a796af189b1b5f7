#pragma once

#include "danji/core/DanjiCameraState.h"
#include "danji/core/DanjiServices.h"
#include "engine/async/TaskScope.h"
#include "engine/scene/SceneObject.h"

namespace plinth::danji {

class DanjiDongRenderer;
class DongTitle;
struct Facade;
struct PanelEdge;

/// Everything that names a building: its title on the screen, the plate that stands for it while it is see-through,
/// and the numbers on its walls.
class DongLabels {
public:
    DongLabels(const DanjiServices& services, DanjiDongRenderer& building, const Facade& facade);
    DongLabels(const DongLabels&) = delete;
    ~DongLabels();

    /// After the camera has moved.
    void LastDo();

    DongTitle& Title() const { return *title; }
    /// Over the middle of the roof.
    Vec3 TitleAnchor() const;
    /// False hides it at once; true leaves it to the next check of whether it is in sight.
    void ShowTitle(bool active);
    /// Fades the title in or out by whether the building has a room type that passes the filter.
    void FollowRoomTypeFilter(bool passes);
    void BeginTitleFadeOut();

    /// `height` is in the world.
    void ShowNamePlate(float height);
    void HideNamePlate();

    void ShowPanels(bool show);

private:
    void AddPanel(const PanelEdge& edge);
    void PlaceNamePlate() const;
    bool IsRoofInSight() const;
    Task<> ShowTitleAfterIntro();

    const DanjiServices& services;
    DanjiDongRenderer& building;

    Ref<DongTitle> title;
    bool titleAllowed = true;
    int titleUpdateTick;

    Ref<SceneObject> namePlate;
    Vec3 namePlateAnchor;
    std::vector<Ref<SceneObject>> panels;
    TaskScope tasks;
};

}  // namespace plinth::danji
