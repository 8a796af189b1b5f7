#pragma once

#include "danji/core/DanjiServices.h"
#include "data/records/WindowPoint.h"
#include "engine/scene/Event.h"
#include "ui/core/WidgetOwner.h"
#include "ui/helpers/UiIndicator.h"

#include <optional>

namespace plinth::danji {

class UnitViews;

/// Marks a window on the floor plan, with a cone that points out of it. A tap flies to that window's view.
class HoWindowTagButton final : public WidgetOwner, public IHoWindowTag {
public:
    /// `point` is in the world.
    void Construct(const DanjiServices& sceneServices, UnitViews& unitViews, const WindowPoint& point);

    /// Shows it as the window at which the user stood, looking that way.
    void SetActivePoint(Vec3 userForward);

    bool IsLivingRoom() const override { return window.IsLivingRoom; }
    /// Shows or hides the callout of the first-use hint.
    void Focus(bool focused) override;

    /// Raised before the camera moves.
    Event<> chosen;

private:
    void OnCreate() override;
    void LateUpdate() override;

    void UpdatePanel();
    void AdjustCallout();
    void OnClick();

    const DanjiServices* services = nullptr;
    UnitViews* views = nullptr;
    WindowPoint window;
    Vec3 direction;
    Ref<SceneObject> callout;
    /// On the screen, when it was last placed.
    std::optional<Vec2> place;
};

}  // namespace plinth::danji
