#pragma once

#include "danji/core/DanjiCameraState.h"
#include "engine/math/Shapes.h"
#include "engine/scene/SceneObject.h"

namespace plinth::inline engine {
class Camera;
}

namespace plinth::danji {

class DanjiFacility;

/// The name tags of facilities. They show once the intro is over, while the whole complex is in view and no building
/// stands in front of their place. One that would touch a title or an earlier tag gives way.
class DanjiFacilityTagSystem : public Tracked {
public:
    DanjiFacilityTagSystem();
    ~DanjiFacilityTagSystem();

    /// Does nothing for a facility that failed or asks for no label. The tag goes when the facility does.
    void AddTag(DanjiFacility& facility);
    /// Each frame, after the camera has moved. `taken` is what the buildings' titles cover of the screen.
    void Tick(const Camera& camera, DanjiCameraState state, std::vector<Rect> taken);

private:
    struct Tag {
        Ref<DanjiFacility> facility;
        Ref<SceneObject> label;
        Vec3 anchor;
        /// In canvas units.
        Vec2 size;
    };

    void DropOrphans();

    Ref<SceneObject> canvas;
    std::vector<Tag> tags;
    bool introFinished = false;
};

}  // namespace plinth::danji
