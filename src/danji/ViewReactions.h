#pragma once

#include "danji/core/DanjiCameraState.h"
#include "danji/core/DanjiServices.h"

#include <set>

namespace plinth::danji {

class DanjiHoRenderer;
class DanjiHoTourController;

/// The scene-wide changes that belong to each view, made as the camera announces that it leaves and arrives.
class ViewReactions : public Tracked {
public:
    explicit ViewReactions(const DanjiServices& services);
    ~ViewReactions();

    DanjiCameraState LastCameraState() const { return lastCameraState; }
    /// The walk-through of the unit that the camera is in; otherwise null.
    DanjiHoTourController* Tour() const { return tour.get(); }

private:
    void OnChangeCameraBeginState(DanjiCameraState current, DanjiCameraState next);
    void OnChangeCameraState(DanjiCameraState previous, DanjiCameraState state);
    void OnPrepareDongViewToWindowView();
    void OnPrepareWindowViewToDongView(const Ref<DanjiHoRenderer>& ho);

    void OnWindowViewReached(bool fromOutside);
    void OnWindowViewLeft();
    void EndTour();
    void ReportFrameRate(DanjiCameraState view);
    void SetOtherDongsActive(bool active) const;
    void SetEnableAroundHoCollider(bool enabled) const;

    const DanjiServices& services;
    DanjiCameraState lastCameraState = DanjiCameraState::None;
    std::set<DanjiCameraState> reportedViews;
    std::unique_ptr<DanjiHoTourController> tour;
};

}  // namespace plinth::danji
