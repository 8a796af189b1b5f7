#pragma once

#include "engine/math/Rotation.h"
#include "engine/math/Shapes.h"

#include <memory>
#include <string>
#include <vector>

namespace plinth::inline engine {

class AssetSource;

/// Where a bone stands relative to its parent.
struct BonePose {
    Vec3 position{0};
    Quat rotation{};
    Vec3 scale{1};

    Mat4 Matrix() const { return TRS(position, rotation, scale); }
    bool operator==(const BonePose&) const = default;
};

/// The keys of one property of one bone.
struct BoneChannel {
    enum class Property { Position, Rotation, Scale };
    enum class Interpolation { Linear, Step, CubicSpline };

    std::uint16_t bone = 0;
    Property property = Property::Position;
    Interpolation interpolation = Interpolation::Linear;
    /// In seconds, rising, and never empty.
    std::vector<float> times;
    /// One for each time, or three (in-tangent, value, out-tangent) for a cubic spline. Rotations are quaternions as
    /// (x, y, z, w).
    std::vector<Vec4> values;

    /// Holds the first and last keys beyond the ends.
    Vec4 Sample(float seconds) const;
};

/// A named motion of a skeleton's bones, as a modelling tool exports it.
struct SkeletalClip {
    std::string name;
    /// The last key's time.
    float length = 0;
    std::vector<BoneChannel> channels;

    /// Writes the channels' values at a time into `pose`, which has one entry per bone; other bones keep theirs.
    void Sample(float seconds, std::span<BonePose> pose) const;
};

/// The bones of a model file, each after its parent, and the clips that move them.
struct Skeleton {
    struct Bone {
        std::string name;
        /// Earlier in the list, or -1 at the top.
        int parent = -1;
        BonePose rest;
    };

    std::vector<Bone> bones;
    std::vector<SkeletalClip> clips;

    /// For `AssetSource::Load`: the skeleton of a .glb file. Throws `AssetError` when it has none.
    static std::shared_ptr<Skeleton> Load(AssetSource& source, const std::string& path);

    int FindBone(std::string_view name) const;
    const SkeletalClip* FindClip(std::string_view name) const;
    std::vector<BonePose> RestPose() const;
    /// From each bone's space to the skeleton's, into `matrices`, which has one entry per bone.
    void ToModelSpace(std::span<const BonePose> pose, std::span<Mat4> matrices) const;
};

/// Binds a mesh's vertices to the bones of a skeleton.
struct Skin {
    /// The bone of each joint in the skeleton of the same file.
    std::vector<std::uint16_t> bones;
    /// The names of those bones, by which another skeleton with the same names can pose the mesh; may be empty.
    std::vector<std::string> names;
    /// From the mesh's space to each joint's, as it stood when the mesh was bound.
    std::vector<Mat4> inverseBinds;
};

/// The most joints that a skin may have, which is what one uniform block of matrices holds on every GPU.
constexpr std::size_t MaxJoints = 128;

}  // namespace plinth::inline engine
