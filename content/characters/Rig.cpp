/*
 * Derives a character's rest skeleton from a few body sizes, then computes its animation clips
 * from formulas instead of loading them. The constructor fills `rest` with model-space joint
 * positions, and the const methods read these, so one rig can weigh meshes and build skeletons in
 * either order. Each clip is a function of time that `Record` samples into keys, starting every
 * key from the rest pose. The clip functions lower the hips first and then have `PlaceLeg` bend
 * the legs, so the feet stay where they are put while the body moves.
 */
#include "content/characters/Rig.h"

#include <algorithm>
#include <numbers>

namespace plinth::content {
namespace {

// The ankle stands this high when the sole is on the ground.
constexpr float AnkleHeight = 0.08f;
constexpr float KeysPerSecond = 30;
constexpr float IdleSeconds = 3, TalkSeconds = 2.4f;
constexpr float Tau = 2 * std::numbers::pi_v<float>;

// Indexed by bone, with `Bone::Count` standing for no parent. Each parent comes before its
// children.
constexpr Bone Parents[] = {
    Bone::Count, Bone::Root,      Bone::Hips,      Bone::Spine, Bone::Chest,     Bone::Neck,
    Bone::Chest, Bone::UpperArmL, Bone::LowerArmL, Bone::Chest, Bone::UpperArmR, Bone::LowerArmR,
    Bone::Hips,  Bone::UpperLegL, Bone::LowerLegL, Bone::Hips,  Bone::UpperLegR, Bone::LowerLegR,
};

constexpr std::string_view Names[] = {
    "Root",       "Hips",       "Spine",  "Chest",      "Neck",       "Head",   "UpperArm.L", "LowerArm.L", "Hand.L",
    "UpperArm.R", "LowerArm.R", "Hand.R", "UpperLeg.L", "LowerLeg.L", "Foot.L", "UpperLeg.R", "LowerLeg.R", "Foot.R",
};
// Checks only the lengths of the tables; their order must be kept in step with the enum by hand.
static_assert(std::size(Parents) == std::size_t(Bone::Count) && std::size(Names) == std::size_t(Bone::Count));

float Degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

/// 0 before `from`, 1 after `to`, eased between.
float Envelope(float t, float from, float to) {
    return SmoothStep(0, 1, InverseLerp(from, to, t));
}

// The clamp keeps the nearest point between the two ends, and the small floor avoids dividing by
// zero when `a` and `b` coincide.
float DistanceToSegment(Vec3 point, Vec3 a, Vec3 b) {
    const Vec3 along = b - a;
    const float t = std::clamp(Dot(point - a, along) / std::max(Dot(along, along), 1e-8f), 0.f, 1.f);
    return Distance(point, a + along * t);
}

}  // namespace

// The walk is the defaults of `Gait`, so changing one of them changes the walk, but not the run,
// which sets every field.
Gait WalkGait() {
    return {};
}

// A light run at the joystick's full speed, with a moment in the air between steps.
Gait RunGait() {
    return {.metresPerSecond = 2,
            .stance = 0.36f,
            .crouch = 0.86f,
            .lift = 0.16f,
            .lean = 9,
            .armSwing = 32,
            .elbowBend = 75,
            .bounce = 0.03f};
}

// The view points at a literal and stays valid. `Bone::Count` has no entry, so it must not be
// passed.
std::string_view NameOf(Bone bone) {
    return Names[int(bone)];
}

Rig::Rig(const Proportions& proportions) : sizes(proportions), rest(std::size_t(Bone::Count)) {
    const Proportions& p = sizes;
    // The hips bone sits a little above the hip joints: with the default sizes the joints are at
    // 0.78, the hips at 0.82 and the shoulders at 1.20.
    const float hips = p.legs + 0.04f, shoulders = hips + p.torso - 0.04f;
    const auto set = [&](Bone bone, Vec3 at) { rest[int(bone)] = at; };
    set(Bone::Root, {});
    set(Bone::Hips, {0, hips, 0});
    set(Bone::Spine, {0, hips + p.torso * 0.3f, 0});
    set(Bone::Chest, {0, hips + p.torso * 0.62f, 0});
    set(Bone::Neck, {0, hips + p.torso + 0.01f, 0});
    set(Bone::Head, {0, hips + p.torso + 0.06f, 0});
    for (const float side : {-1.f, 1.f}) {
        // Relies on the enum listing three left arm bones and then three right ones, and the legs
        // likewise. Left is negative x.
        const int offset = side < 0 ? 0 : 3;
        const Vec3 shoulder{side * p.shoulders, shoulders, 0};
        const Vec3 elbow = shoulder + Vec3(side * 0.025f, -p.upperArm, 0);
        rest[int(Bone::UpperArmL) + offset] = shoulder;
        rest[int(Bone::LowerArmL) + offset] = elbow;
        rest[int(Bone::HandL) + offset] = elbow + Vec3(side * 0.01f, -p.lowerArm, 0);

        rest[int(Bone::UpperLegL) + offset] = {side * p.hips, p.legs, 0};
        // The knee is halfway between ankle and hip joint, so thigh and shin are equally long:
        // 0.35 each with the default sizes.
        rest[int(Bone::LowerLegL) + offset] = {side * p.hips, Lerp(AnkleHeight, p.legs, 0.5f), 0};
        rest[int(Bone::FootL) + offset] = {side * p.hips, AnkleHeight, 0};
    }
}

// The far end of a bone at rest, which gives `Weigh` a segment to measure against instead of just
// a joint.
Vec3 Rig::Tip(Bone bone) const {
    switch (bone) {
    case Bone::Root: return At(Bone::Hips);
    case Bone::Head: return At(Bone::Head) + Vec3(0, 2 * sizes.headRadius, 0);
    case Bone::HandL:
    case Bone::HandR: return At(bone) + Vec3(0, -0.09f, 0);
    case Bone::FootL:
    case Bone::FootR: return At(bone) + Vec3(0, -AnkleHeight * 0.6f, 0.12f);
    case Bone::UpperArmL: return At(Bone::LowerArmL);
    case Bone::UpperArmR: return At(Bone::LowerArmR);
    case Bone::LowerArmL: return At(Bone::HandL);
    case Bone::LowerArmR: return At(Bone::HandR);
    case Bone::UpperLegL: return At(Bone::LowerLegL);
    case Bone::UpperLegR: return At(Bone::LowerLegR);
    case Bone::LowerLegL: return At(Bone::FootL);
    case Bone::LowerLegR: return At(Bone::FootR);
    case Bone::Chest: return At(Bone::Neck);
    // Hips, Spine and Neck come here, and for each the next bone in the enum is its child.
    default: return At(Bone(int(bone) + 1));
    }
}

// Expects the part's vertices in model space, in the rest pose, because they are measured against
// rest positions.
std::vector<JointWeights> Rig::Weigh(const Mesh& part, std::initializer_list<Bone> bones) const {
    std::vector<JointWeights> weights;
    weights.reserve(part.VertexCount());
    for (const Vec3& point : part.Positions()) {
        std::vector<std::pair<float, Bone>> near;
        for (const Bone bone : bones) {
            const float distance = DistanceToSegment(point, At(bone), Tip(bone));
            // Falls off with the fourth power of distance, while the small term keeps it finite on
            // the bone itself. A vertex at 0 from one bone and 0.02 from another gets 6.25 million
            // and 1.5625 million, which become 0.8 and 0.2.
            near.emplace_back(1 / std::pow(distance * distance + 4e-4f, 2.f), bone);
        }
        // Strongest first, so that the resize keeps the two nearest bones. The total is taken
        // after it, so the kept weights still add up to 1.
        std::ranges::sort(near, std::greater());
        near.resize(std::min<std::size_t>(near.size(), 2));

        JointWeights vertex;
        float total = 0;
        for (const auto& [weight, bone] : near)
            total += weight;
        for (std::size_t i = 0; i < near.size(); ++i) {
            vertex.joints[i] = std::uint16_t(near[i].second);
            vertex.weights[int(i)] = near[i].first / total;
        }
        weights.push_back(vertex);
    }
    return weights;
}

float Rig::CycleOf(const Gait& gait) const {
    // The farthest that a foot can reach ahead of or behind the sunken hip, with a margin to spare.
    const float leg = sizes.legs - AnkleHeight;
    // The leg is the hypotenuse and the sunken hip's height, `crouch` times the leg, is one side,
    // which leaves the reach along the ground. `crouch` must be below 1, or the cycle is zero or
    // not a number.
    const float reach = 0.95f * leg * std::sqrt(1 - gait.crouch * gait.crouch);
    // A foot on the ground covers twice the reach at body speed, and that time is the `stance`
    // share of the cycle. The default walk gives about 0.58 m / (1.5 * 0.55), or 0.70 s.
    return 2 * reach / (gait.metresPerSecond * gait.stance);
}

// Solves the triangle of thigh, shin and hip-to-ankle line with the law of cosines. It assumes
// that the hips bone is not rotated, that the ankle is straight ahead of, behind or below its hip
// joint, and that `hipRise` equals what the caller added to the hips' position.
void Rig::PlaceLeg(std::vector<BonePose>& pose, bool left, Vec3 ankle, float hipRise) const {
    const Bone upper = left ? Bone::UpperLegL : Bone::UpperLegR;
    const Bone lower = Bone(int(upper) + 1), foot = Bone(int(upper) + 2);
    const Vec3 hip = At(upper) + Vec3(0, hipRise, 0);
    const float thigh = Distance(At(upper), At(lower)), shin = Distance(At(lower), At(foot));

    const Vec3 reach = ankle - hip;
    // Kept just short of a straight leg and above zero, so the triangle exists and the divisions
    // hold. An ankle out of reach is aimed at but not met.
    const float length = std::clamp(Length(reach), 0.01f, thigh + shin - 1e-4f);
    // Zero when the ankle is straight below the hip, and positive when it is ahead.
    const float forward = std::atan2(reach.z, -reach.y);
    const float atHip =
        std::acos(std::clamp((thigh * thigh + length * length - shin * shin) / (2 * thigh * length), -1.f, 1.f));
    const float atKnee =
        std::acos(std::clamp((thigh * thigh + shin * shin - length * length) / (2 * thigh * shin), -1.f, 1.f));

    // Forward is a negative turn about x; the knee folds the other way.
    const float thighTurn = -Degrees(forward + atHip);
    // A straight leg has an inner knee angle of 180 degrees and so no turn. With thigh, shin and
    // distance all 0.35 and the ankle straight below, the thigh turns -60, the knee 120 and the
    // foot -60.
    const float kneeTurn = Degrees(std::numbers::pi_v<float> - atKnee);
    pose[int(upper)].rotation = AngleAxis(thighTurn, axis::Right);
    pose[int(lower)].rotation = AngleAxis(kneeTurn, axis::Right);
    // Flat on the ground, and the toes up a little as the foot swings through.
    const float toes = ankle.y > AnkleHeight + 1e-3f ? -12 * std::min(1.f, (ankle.y - AnkleHeight) / 0.05f) : 0;
    // Undoing the two turns above it keeps the foot level whatever the leg does.
    pose[int(foot)].rotation = AngleAxis(-(thighTurn + kneeTurn) + toes, axis::Right);
}

SkeletalClip Rig::Record(std::string name, float length, bool loops,
                         const std::function<void(float seconds, std::vector<BonePose>& pose)>& move) const {
    // Positions are relative to the parent; plain subtraction is enough because the rest pose
    // turns no bone.
    std::vector<BonePose> restPose(rest.size());
    for (std::size_t i = 0; i < restPose.size(); ++i)
        restPose[i].position = Parents[i] == Bone::Count ? rest[i] : rest[i] - rest[int(Parents[i])];

    SkeletalClip clip{std::move(name), length, {}};
    for (std::size_t bone = 1; bone < restPose.size(); ++bone)
        clip.channels.push_back({.bone = std::uint16_t(bone), .property = BoneChannel::Property::Rotation});
    // Only the hips get a position channel, and the root gets none at all. If `move` shifts
    // another bone or touches the root, that is not recorded.
    clip.channels.push_back({.bone = std::uint16_t(Bone::Hips)});

    // Intervals are rounded to whole keys: 3 s gives 91 keys, and a walk of 0.70 s gives 22. At
    // least two are needed, as the spacing divides by `keys - 1`.
    const int keys = std::max(2, int(std::round(length * KeysPerSecond)) + 1);
    for (int key = 0; key < keys; ++key) {
        // A loop ends where it began, so the last key repeats the first exactly.
        const float seconds = key == keys - 1 ? length : length * float(key) / float(keys - 1);
        // A fresh copy for each key, since the clips add to the hips' position and would otherwise
        // drift.
        std::vector<BonePose> pose = restPose;
        move(loops && key == keys - 1 ? 0 : seconds, pose);
        for (BoneChannel& channel : clip.channels) {
            const BonePose& bone = pose[channel.bone];
            channel.times.push_back(seconds);
            channel.values.push_back(channel.property == BoneChannel::Property::Rotation
                                         ? Vec4(bone.rotation.x, bone.rotation.y, bone.rotation.z, bone.rotation.w)
                                         : Vec4(bone.position, 0));
        }
    }
    return clip;
}

SkeletalClip Rig::Idle() const {
    return Record("Idle", IdleSeconds, true, [&](float t, std::vector<BonePose>& pose) {
        // Two breaths and one sway fit the clip exactly, which a loop needs to close without a
        // jump.
        const float breath = std::sin(Tau * t / IdleSeconds * 2), sway = std::sin(Tau * t / IdleSeconds);
        // Stays between -0.016 and -0.008, so the knees are always slightly bent and have room to
        // follow the breath.
        const float rise = -0.012f + 0.004f * breath;
        pose[int(Bone::Hips)].position.y += rise;
        pose[int(Bone::Spine)].rotation = Euler(0, 0, 1.5f * sway);
        pose[int(Bone::Chest)].rotation = Euler(-1.5f * breath, 2 * sway, 0);
        pose[int(Bone::Head)].rotation = Euler(2 * std::sin(Tau * t / IdleSeconds + 1), -5 * sway, -1.5f * sway);
        pose[int(Bone::UpperArmL)].rotation = Euler(2 * breath, 0, -4 - 1.5f * breath);
        pose[int(Bone::UpperArmR)].rotation = Euler(2 * breath, 0, 4 + 1.5f * breath);
        pose[int(Bone::LowerArmL)].rotation = pose[int(Bone::LowerArmR)].rotation = Euler(-10, 0, 0);
        for (const bool left : {true, false})
            PlaceLeg(pose, left, At(left ? Bone::FootL : Bone::FootR), rise);
    });
}

SkeletalClip Rig::Gaited(std::string name, const Gait& gait) const {
    const float cycle = CycleOf(gait);
    // Works out to twice the reach in `CycleOf`, so the foot lands and leaves within the leg's
    // range.
    const float travel = gait.metresPerSecond * gait.stance * cycle;
    const float sink = (sizes.legs - AnkleHeight) * (1 - gait.crouch);

    return Record(std::move(name), cycle, true, [&](float t, std::vector<BonePose>& pose) {
        const float phase = t / cycle;
        // Lowest as a foot comes down, and twice a cycle.
        const float rise = -sink - gait.bounce * std::cos(2 * Tau * phase);
        pose[int(Bone::Hips)].position.y += rise;
        for (const bool left : {true, false}) {
            // The right foot runs half a cycle behind. With the walk's stance of 0.55 both feet
            // are down for 0.05 of the cycle at each change; with the run's 0.36 neither is from
            // 0.36 to 0.5.
            const float own = Repeat(phase + (left ? 0 : 0.5f), 1);
            Vec3 ankle = At(left ? Bone::FootL : Bone::FootR);
            if (own < gait.stance) {
                // On the ground, the foot goes back exactly as fast as the body goes forward.
                ankle.z = travel / 2 - travel * own / gait.stance;
            } else {
                const float swing = (own - gait.stance) / (1 - gait.stance);
                // Starts and ends exactly where the stance does, and the lift is zero at both
                // ends, so the foot does not jump.
                ankle.z = -travel / 2 + travel * (1 - std::cos(std::numbers::pi_v<float> * swing)) / 2;
                ankle.y += gait.lift * std::sin(std::numbers::pi_v<float> * swing);
            }
            PlaceLeg(pose, left, ankle, rise);
        }

        // 1 as the left foot lands ahead. A positive turn takes the left arm back at that moment,
        // and the right arm forward.
        const float swing = std::cos(Tau * phase);
        pose[int(Bone::Spine)].rotation = Euler(gait.lean, 0, 0);
        pose[int(Bone::Chest)].rotation = Euler(0, -5 * swing, 0);
        // Takes back most of the lean, so the face stays nearly upright: 6.3 of the run's 9
        // degrees.
        pose[int(Bone::Head)].rotation = Euler(-gait.lean * 0.7f, 4 * swing, 0);
        pose[int(Bone::UpperArmL)].rotation = Euler(gait.armSwing * swing, 0, -5);
        pose[int(Bone::UpperArmR)].rotation = Euler(-gait.armSwing * swing, 0, 5);
        pose[int(Bone::LowerArmL)].rotation = Euler(-gait.elbowBend - gait.elbowBend * 0.3f * swing, 0, 0);
        pose[int(Bone::LowerArmR)].rotation = Euler(-gait.elbowBend + gait.elbowBend * 0.3f * swing, 0, 0);
    });
}

SkeletalClip Rig::Talk() const {
    return Record("Talk", TalkSeconds, false, [&](float t, std::vector<BonePose>& pose) {
        // Rises until 0.35 s, holds until 1.8 s and is back at 0 at the end. Every gesture is
        // scaled by it, so the arms and hips begin and end as in Idle at time 0, and the sines
        // need not complete whole cycles.
        const float raised = Envelope(t, 0, 0.35f) * (1 - Envelope(t, 1.8f, TalkSeconds));
        const float beat = std::sin(Tau * 1.6f * t);
        pose[int(Bone::Hips)].position.y -= 0.012f;
        pose[int(Bone::Chest)].rotation = Euler(0, 6 * raised, 0);
        pose[int(Bone::Head)].rotation =
            Euler(4 * std::sin(Tau * 1.2f * t) * raised, 8 * std::sin(Tau * 0.5f * t) * raised, 3 * raised);
        pose[int(Bone::UpperArmR)].rotation = Euler((-40 + 8 * beat) * raised, 0, 4 + 14 * raised);
        pose[int(Bone::LowerArmR)].rotation = Euler(-10 - 60 * raised, 0, 0);
        pose[int(Bone::HandR)].rotation = Euler(0, 0, 18 * std::sin(Tau * 2.5f * t) * raised);
        pose[int(Bone::UpperArmL)].rotation = Euler(-14 * raised * (1 + 0.5f * beat), 0, -4 - 6 * raised);
        pose[int(Bone::LowerArmL)].rotation = Euler(-10 - 35 * raised, 0, 0);
        for (const bool left : {true, false})
            PlaceLeg(pose, left, At(left ? Bone::FootL : Bone::FootR), -0.012f);
    });
}

// Bones are added in enum order, because the clips' channels and the joint indices from `Weigh`
// refer to them by that number. Every call records the clips anew and returns a separate skeleton.
std::shared_ptr<Skeleton> Rig::MakeSkeleton() const {
    auto skeleton = std::make_shared<Skeleton>();
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const bool top = Parents[i] == Bone::Count;
        skeleton->bones.push_back({.name = std::string(Names[i]),
                                   .parent = top ? -1 : int(Parents[i]),
                                   .rest = {.position = top ? rest[i] : rest[i] - rest[int(Parents[i])]}});
    }
    skeleton->clips = {Idle(), Gaited("Walk", WalkGait()), Gaited("Run", RunGait()), Talk()};
    return skeleton;
}

}  // namespace plinth::content
