#pragma once

namespace plinth::danji {

class CameraRig;

/// Aims the rig at the opening view of the whole complex: from the south, and as far away as it may be.
void AimAtOverview(CameraRig& rig);

/// The fly-in, from high above the opening view and looking straight down.
class CameraIntro {
public:
    explicit CameraIntro(CameraRig& rig) : rig(rig) {}

    /// Puts the camera at the start.
    void Prepare();
    /// One frame. True once it has arrived.
    bool Step();

private:
    void Pose(float positionProgress, float rotationProgress);

    CameraRig& rig;
    float progress = 0;
};

}  // namespace plinth::danji
