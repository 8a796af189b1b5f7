/*
 * Samples animation clips into bone poses and turns poses into matrices. A caller brings a pose,
 * for example from `RestPose`; `SkeletalClip::Sample` overwrites just the properties that have
 * channels, and `ToModelSpace` then chains each bone onto its parent.
 */
#include "engine/geometry/Skeleton.h"

#include <algorithm>

namespace plinth::inline engine {
namespace {

// Keys store w last, but the quaternion is built with w first.
Quat ToQuat(Vec4 v) {
    return {v.w, v.x, v.y, v.z};
}

Vec4 FromQuat(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

Vec4 Hermite(Vec4 from, Vec4 leaving, Vec4 to, Vec4 arriving, float t, float span) {
    const float t2 = t * t, t3 = t2 * t;
    // At t = 0 this is `from` and at t = 1 it is `to`. Tangents are per second, so `span` scales
    // them to the distance between the keys.
    return (2 * t3 - 3 * t2 + 1) * from + (t3 - 2 * t2 + t) * span * leaving + (-2 * t3 + 3 * t2) * to +
           (t3 - t2) * span * arriving;
}

}  // namespace

Vec4 BoneChannel::Sample(float seconds) const {
    const bool spline = interpolation == Interpolation::CubicSpline;
    // A spline key takes three entries with its value in the middle, so key 2 is at index 7.
    const auto value = [&](std::size_t key) { return values[spline ? key * 3 + 1 : key]; };

    // Finds the first key later than the time, so a time exactly on a key already takes that key's
    // value. With keys at 0, 1 and 3, second 2 falls between the last two at t = 0.5. The two
    // returns below ensure that a key exists on either side.
    const auto after = std::ranges::upper_bound(times, seconds);
    if (after == times.begin())
        return value(0);
    if (after == times.end())
        return value(times.size() - 1);

    const std::size_t next = after - times.begin(), previous = next - 1;
    const float span = times[next] - times[previous];
    const float t = span > 0 ? (seconds - times[previous]) / span : 0;
    switch (interpolation) {
    case Interpolation::Step: return value(previous);
    case Interpolation::CubicSpline: {
        const Vec4 v = Hermite(value(previous), values[previous * 3 + 2], value(next), values[next * 3], t, span);
        // Blending component by component does not keep unit length, which a rotation needs.
        return property == Property::Rotation ? FromQuat(glm::normalize(ToQuat(v))) : v;
    }
    case Interpolation::Linear: break;
    }
    if (property == Property::Rotation)
        return FromQuat(Slerp(ToQuat(value(previous)), ToQuat(value(next)), t));
    return Lerp(value(previous), value(next), t);
}

void SkeletalClip::Sample(float seconds, std::span<BonePose> pose) const {
    for (const BoneChannel& channel : channels) {
        // Channels for bones beyond the pose are ignored.
        if (channel.bone >= pose.size())
            continue;
        BonePose& bone = pose[channel.bone];
        const Vec4 value = channel.Sample(seconds);
        switch (channel.property) {
        case BoneChannel::Property::Position: bone.position = Vec3(value); break;
        case BoneChannel::Property::Rotation: bone.rotation = ToQuat(value); break;
        case BoneChannel::Property::Scale: bone.scale = Vec3(value); break;
        }
    }
}

int Skeleton::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? -1 : int(found - bones.begin());
}

const SkeletalClip* Skeleton::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &SkeletalClip::name);
    // Points into `clips`, so it is valid only while that vector is not changed.
    return found == clips.end() ? nullptr : &*found;
}

std::vector<BonePose> Skeleton::RestPose() const {
    std::vector<BonePose> pose;
    pose.reserve(bones.size());
    for (const Bone& bone : bones)
        pose.push_back(bone.rest);
    return pose;
}

void Skeleton::ToModelSpace(std::span<const BonePose> pose, std::span<Mat4> matrices) const {
    for (std::size_t i = 0; i < bones.size() && i < pose.size() && i < matrices.size(); ++i) {
        const int parent = bones[i].parent;
        // Parents come earlier in the list, so the parent's matrix is already finished.
        matrices[i] = parent < 0 ? pose[i].Matrix() : matrices[parent] * pose[i].Matrix();
    }
}

}  // namespace plinth::inline engine
