#pragma once

#include "content/kit/Shape.h"
#include "engine/geometry/Skeleton.h"

namespace plinth::content {

/// The bones of every character, in the order of the skeleton.
enum class Bone {
    Root,
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    UpperArmL,
    LowerArmL,
    HandL,
    UpperArmR,
    LowerArmR,
    HandR,
    UpperLegL,
    LowerLegL,
    FootL,
    UpperLegR,
    LowerLegR,
    FootR,
    Count
};

/// The sizes from which a character's skeleton follows, in metres.
struct Proportions {
    /// Of the hip joints above the ground.
    float legs = 0.78f;
    /// From the hips to the shoulders.
    float torso = 0.42f;
    float headRadius = 0.17f;
    /// Half the distance between the shoulders, and between the hip joints.
    float shoulders = 0.2f;
    float hips = 0.1f;
    float upperArm = 0.26f;
    float lowerArm = 0.22f;
};

/// How fast a gait goes, and what it means for the feet.
struct Gait {
    float metresPerSecond = 1.5f;
    /// The share of a step's cycle that a foot spends on the ground.
    float stance = 0.55f;
    /// How far the hips sink, as a share of the leg, so that the feet can reach.
    float crouch = 0.9f;
    float lift = 0.08f;
    /// Forward, in degrees.
    float lean = 2;
    float armSwing = 18;
    float elbowBend = 12;
    float bounce = 0.02f;
};

/// At the avatar's walking pace of 1.5 m/s, and at its full joystick speed of 2 m/s.
Gait WalkGait();
Gait RunGait();

/// The skeleton of a character of these proportions, and where its bones stand at rest, in the model's space.
class Rig {
public:
    explicit Rig(const Proportions& proportions);

    const Proportions& Sizes() const { return sizes; }
    Vec3 At(Bone bone) const { return rest[int(bone)]; }
    /// With the clips Idle, Walk, Run and Talk.
    std::shared_ptr<Skeleton> MakeSkeleton() const;
    /// The seconds of one cycle of two steps, which puts the feet down at 0 and at half of it.
    float CycleOf(const Gait& gait) const;

    /// The bones that move each vertex, chosen among `bones` by nearness; the four weights add up to 1.
    std::vector<JointWeights> Weigh(const Mesh& part, std::initializer_list<Bone> bones) const;

private:
    Vec3 Tip(Bone bone) const;
    SkeletalClip Record(std::string name, float length, bool loops,
                        const std::function<void(float seconds, std::vector<BonePose>& pose)>& move) const;
    SkeletalClip Idle() const;
    SkeletalClip Gaited(std::string name, const Gait& gait) const;
    SkeletalClip Talk() const;
    /// Bends a leg so that its ankle reaches `ankle`, in the model's space, with the hips raised by `hipRise`.
    void PlaceLeg(std::vector<BonePose>& pose, bool left, Vec3 ankle, float hipRise) const;

    Proportions sizes;
    std::vector<Vec3> rest;
};

/// The names of the bones, as the files and the templates know them.
std::string_view NameOf(Bone bone);

}  // namespace plinth::content
