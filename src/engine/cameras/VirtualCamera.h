#pragma once

#include "engine/math/Rotation.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace plinth::inline engine {

/// Where a camera is and how wide it sees.
struct CameraPose {
    Vec3 position;
    Quat rotation;
    /// Vertical, in degrees.
    float fieldOfView = 60;
};

/// Keeps a virtual camera at `distance` behind what it follows, along its own forward direction, so that it frames
/// the followed object without turning.
struct FollowBody {
    float distance = 10;
    /// Added to the followed object's position, in that object's axes.
    Vec3 offset;

    void Describe(Fields& fields);
};

/// Turns a virtual camera to face what it looks at.
struct AimComposer {
    /// Added to the position looked at, in that object's axes.
    Vec3 offset;

    void Describe(Fields& fields);
};

/// A view that a `CameraBrain` can take its camera to. The brain of the same channel shows the enabled one of highest
/// priority; of equal ones, the one whose priority was set or that was enabled last.
///
/// Without a body it stays where it is put, and without an aim it keeps its rotation. Both act late in each frame,
/// before the brains look.
class VirtualCamera : public Component {
public:
    void Describe(Fields& fields) override;

    int Priority() const { return priority; }
    /// Even unchanged, this makes it the latest among equals.
    void SetPriority(int value);
    CameraPose Pose() const;

    /// Lets several brains in one scene each keep to their own cameras.
    int channel = 0;
    Ref<SceneObject> follow, lookAt;
    /// Acts only while there is something to follow.
    std::optional<FollowBody> body;
    /// Acts only while there is something to look at.
    std::optional<AimComposer> aim;
    float fieldOfView = 60;

private:
    friend class CameraBrain;
    friend class CameraBrains;

    void OnEnable() override;
    void OnDisable() override;
    /// Moves it after what it follows and looks at.
    void Track();

    int priority = 10;
    /// When its priority was last set, as a count of such moments.
    std::uint64_t raised = 0;
};

}  // namespace plinth::inline engine
