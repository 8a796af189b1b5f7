#pragma once

#include "danji/core/DanjiServices.h"
#include "danji/scene/WindowPoints.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "ui/helpers/UiIndicator.h"

namespace plinth::inline engine {
class RawImage;
}

namespace plinth::danji {

class HoWindowTagButton;
class UnitViews;

/// Where the user stood, and which way they looked, when they opened the floor plan.
struct UserPose {
    Vec3 position;
    Vec3 forward;
};

/// What lies on the floor plan: the picture of the interior, a tag for each window, and the user's mark.
class HoDetailInfo final : public Component {
public:
    void Construct(const DanjiServices& value, UnitViews& unitViews) {
        services = &value;
        views = &unitViews;
    }

    /// Starts drawing the picture.
    void OnOpen();
    /// Spares the main camera the scene, once the plan covers it.
    void HideScene();
    /// Undoes both, and removes the tags and the mark.
    void OnClose();

    /// Shows those of `level`. The first of them that is near the user stands in for the user's mark.
    void CreateHoWindowTags(const WindowPointsByLevel& windows, int level, UserPose pose);
    /// Shows the tags of another level.
    void ChangeFloor(int level);

    /// The tags of each level.
    std::vector<HoWindowTagIndicator::Floor> HoWindowTagButtons() const;

    void Describe(Fields& fields) override;

    /// With the level of the tag that was tapped.
    Event<int> windowChosen;

private:
    void LateUpdate() override;

    const DanjiServices* services = nullptr;
    UnitViews* views = nullptr;
    /// The plan, and its shadow.
    std::vector<Ref<RawImage>> pictures;
    Ref<SceneObject> tagTemplate, windowTags, userMark;
    std::map<int, std::vector<Ref<HoWindowTagButton>>> tags;
    /// What the main camera drew before the scene was hidden.
    std::optional<LayerMask> sceneMask;
    UserPose user;
    /// The level on which the mark shows, if on any.
    std::optional<int> markLevel;
};

}  // namespace plinth::danji
