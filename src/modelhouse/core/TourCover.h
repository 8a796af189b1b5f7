#pragma once

#include "engine/scene/Ref.h"

namespace plinth::inline engine {
class Camera;
class PlanarReflection;
class SceneObject;
}  // namespace plinth::inline engine

namespace plinth::modelhouse {

/// What of the tour a screen in front of it covers, each put back by `ITourCovering::UncoverTour`. Each screen states
/// where it opens what it covers.
struct TourCover {
    /// The tour's controls and bubbles.
    bool hud = false;
    /// The scene goes out of focus behind the screen.
    bool depthOfField = false;
    /// The floors stop mirroring the room.
    bool reflection = false;
    /// The tour's camera stops drawing, where it was drawing.
    bool tourCamera = false;
    /// The camera brain rests, holding the view where it is.
    bool cameraBrain = false;
};

/// Covers parts of the tour for a screen or page in front of it, and gives them back when it goes: the one way in
/// which anything in front of the tour hides it.
class ITourCovering {
public:
    /// Covers the parts of the tour that `parts` names.
    virtual void CoverTour(const TourCover& parts) = 0;
    /// Gives back what `parts` names; the tour's camera only where `CoverTour` stopped it, and the floors' mirror only
    /// where the tour has it on.
    virtual void UncoverTour(const TourCover& parts) = 0;

protected:
    ~ITourCovering() = default;
};

/// The covering of the model house's tour. The controls and the depth of field can be covered from the start; the
/// camera and its brain once the scene's set-up has handed them over.
class TourCovering final : public ITourCovering {
public:
    /// The tour's camera, and the rig's object that carries its brain.
    void Take(const Ref<Camera>& tourCamera, const Ref<SceneObject>& rig);

    void CoverTour(const TourCover& parts) override;
    void UncoverTour(const TourCover& parts) override;

    /// Whether the tour's floors mirror the room on this device, outside any cover: the tour's own choice, which a
    /// cover only suspends.
    void ShowTourReflection(bool show) {
        tourReflects = show;
        ShowReflection(show);
    }

private:
    /// Switches the scene's depth of field, behind full-screen popups.
    static void SetEnableDOF(bool enable);
    /// Switches the floors' mirror image, where the scene has one.
    void ShowReflection(bool show);
    void SetBrainEnabled(bool enabled) const;

    Ref<Camera> MainCamera;
    Ref<SceneObject> cameraRig;
    Ref<PlanarReflection> planarReflectionRenderer;
    bool tourReflects = false;
    /// The tour's camera while a cover keeps it from drawing.
    Ref<Camera> coveredCamera;
};

}  // namespace plinth::modelhouse
