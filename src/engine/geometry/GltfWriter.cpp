/*
 * Builds a tinygltf model from meshes and an optional skeleton, and serialises it as one binary
 * glTF file. Vertices, indices, matrices and keys go through AddAccessor, which appends them to a
 * single buffer and returns an index for the rest of the model to refer to. The nodes have a fixed
 * layout: one for each mesh, in the order given, then one for each bone. WriteGlb relies on it to
 * attach skins to mesh nodes and to offset bone numbers.
 */
#include "engine/geometry/Gltf.h"

#include <sstream>
#include <tiny_gltf.h>

namespace plinth::inline engine {

namespace {

// Mirroring twice gives back the original, so the reader's formulas serve here unchanged.
Vec3 Mirrored(Vec3 v) {
    return {-v.x, v.y, v.z};
}

Vec4 MirroredRotation(Vec4 q) {
    return {q.x, -q.y, -q.z, q.w};
}

Mat4 MirroredMatrix(const Mat4& m) {
    const Mat4 mirror = glm::scale(Mat4(1), Vec3(-1, 1, 1));
    return mirror * m * mirror;
}

/// Appends converted values to the model's one buffer, and returns the index of their accessor.
template <class T, class Convert>
int AddAccessor(tinygltf::Model& model, const std::vector<T>& values, int type, int componentType, Convert convert) {
    // `convert` has to return exactly the components that `type` and `componentType` promise,
    // because its bytes are copied as they lie and the view declares no stride. The buffer has to
    // exist already; WriteGlb sees to that.
    std::vector<unsigned char>& data = model.buffers[0].data;
    tinygltf::BufferView& view = model.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = data.size();
    for (const T& value : values) {
        const auto converted = convert(value);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&converted);
        data.insert(data.end(), bytes, bytes + sizeof converted);
    }
    view.byteLength = data.size() - view.byteOffset;

    tinygltf::Accessor& accessor = model.accessors.emplace_back();
    accessor.bufferView = int(model.bufferViews.size()) - 1;
    accessor.type = type;
    accessor.componentType = componentType;
    accessor.count = values.size();
    return int(model.accessors.size()) - 1;
}

// Channels that the mesh lacks get no entry, so a reader sees them as absent, not as empty.
std::map<std::string, int> AddVertices(tinygltf::Model& model, const Mesh& mesh) {
    std::map<std::string, int> attributes;
    const auto add = [&](const char* name, const auto& channel, int type, auto convert) {
        if (!channel.empty())
            attributes[name] = AddAccessor(model, channel, type, TINYGLTF_COMPONENT_TYPE_FLOAT, convert);
    };

    add("POSITION", mesh.Positions(), TINYGLTF_TYPE_VEC3, Mirrored);
    const auto& [min, max] = mesh.LocalBounds();
    // glTF asks for the bounds of positions, and back() is their accessor only until the next one
    // is added. The mirror swaps the ends of x: a range of -1 to 3 becomes -3 to 1.
    model.accessors.back().minValues = {-max.x, min.y, min.z};
    model.accessors.back().maxValues = {-min.x, max.y, max.z};

    add("NORMAL", mesh.Normals(), TINYGLTF_TYPE_VEC3, Mirrored);
    add("TEXCOORD_0", mesh.Uvs(), TINYGLTF_TYPE_VEC2, [](Vec2 uv) { return Vec2(uv.x, 1 - uv.y); });
    add("COLOR_0", mesh.Colors(), TINYGLTF_TYPE_VEC4, [](Color color) { return color.Linear(); });
    // Joint numbers count within the skin's list, whose order AddSkin keeps, so they need no
    // offset.
    if (!mesh.Weights().empty()) {
        attributes["JOINTS_0"] =
            AddAccessor(model, mesh.Weights(), TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                        [](const JointWeights& vertex) { return vertex.joints; });
        add("WEIGHTS_0", mesh.Weights(), TINYGLTF_TYPE_VEC4, [](const JointWeights& vertex) { return vertex.weights; });
    }
    return attributes;
}

/// Writes the bones as nodes after those already there, and returns the index of the first.
int AddBones(tinygltf::Model& model, const Skeleton& skeleton) {
    const int first = int(model.nodes.size());
    for (const Skeleton::Bone& bone : skeleton.bones) {
        tinygltf::Node& node = model.nodes.emplace_back();
        node.name = bone.name;
        const Vec3 position = Mirrored(bone.rest.position);
        const Vec4 rotation =
            MirroredRotation({bone.rest.rotation.x, bone.rest.rotation.y, bone.rest.rotation.z, bone.rest.rotation.w});
        node.translation = {position.x, position.y, position.z};
        node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
        node.scale = {bone.rest.scale.x, bone.rest.scale.y, bone.rest.scale.z};
    }
    // Linked in a second pass, when the nodes all exist, so a parent may stand anywhere in the
    // list. With `first` at 2, bone 1 under bone 0 becomes node 3, a child of node 2.
    for (std::size_t i = 0; i < skeleton.bones.size(); ++i) {
        if (const int parent = skeleton.bones[i].parent; parent >= 0)
            model.nodes[first + parent].children.push_back(first + int(i));
        else
            model.scenes[0].nodes.push_back(first + int(i));
    }
    return first;
}

// Joints and matrices are written in the same order, which is what pairs them up.
int AddSkin(tinygltf::Model& model, const Skin& skin, int firstBone) {
    tinygltf::Skin& target = model.skins.emplace_back();
    for (std::uint16_t bone : skin.bones)
        target.joints.push_back(firstBone + bone);
    const int matrices =
        AddAccessor(model, skin.inverseBinds, TINYGLTF_TYPE_MAT4, TINYGLTF_COMPONENT_TYPE_FLOAT, MirroredMatrix);
    model.skins.back().inverseBindMatrices = matrices;
    return int(model.skins.size()) - 1;
}

void AddClip(tinygltf::Model& model, const SkeletalClip& clip, int firstBone) {
    // Both tables are indexed by the numbers of BoneChannel's enums, so their order has to follow
    // the enums.
    static constexpr const char* Paths[] = {"translation", "rotation", "scale"};
    static constexpr const char* Interpolations[] = {"LINEAR", "STEP", "CUBICSPLINE"};

    tinygltf::Animation animation;
    animation.name = clip.name;
    for (const BoneChannel& channel : clip.channels) {
        tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
        sampler.interpolation = Interpolations[int(channel.interpolation)];
        sampler.input =
            AddAccessor(model, channel.times, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_FLOAT, std::identity());
        // The range of the key times has to be set before the output is added, while back() is
        // still the input's accessor. It needs a channel with at least one key, and keys in
        // ascending order.
        model.accessors.back().minValues = {channel.times.front()};
        model.accessors.back().maxValues = {channel.times.back()};
        // Rotations need all four components; for positions and scales the fourth is dropped.
        // Tangents of a cubic spline are converted along with the values.
        if (channel.property == BoneChannel::Property::Rotation)
            sampler.output =
                AddAccessor(model, channel.values, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_FLOAT, MirroredRotation);
        else
            sampler.output =
                AddAccessor(model, channel.values, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT, [&](Vec4 v) {
                    return channel.property == BoneChannel::Property::Position ? Mirrored(Vec3(v)) : Vec3(v);
                });

        tinygltf::AnimationChannel& target = animation.channels.emplace_back();
        // Each channel has a sampler of its own, so the last one added is this channel's.
        target.sampler = int(animation.samplers.size()) - 1;
        target.target_node = firstBone + channel.bone;
        target.target_path = Paths[int(channel.property)];
    }
    model.animations.push_back(std::move(animation));
}

void AddMesh(tinygltf::Model& model, const Mesh& mesh) {
    if (mesh.SubMeshes().empty() || std::ranges::count(mesh.SubMeshes(), 0u, &SubMesh::indexCount) > 0)
        throw GltfError("glTF: mesh \"" + mesh.name + "\" or one of its sub-meshes has no triangles");

    tinygltf::Mesh& target = model.meshes.emplace_back();
    target.name = mesh.name;
    // Written once and shared by all the primitives. The reader recognises neighbours with equal
    // attributes and appends their vertices once, so a mesh does not grow on its way through a
    // file.
    const std::map<std::string, int> attributes = AddVertices(model, mesh);
    for (std::size_t i = 0; i < mesh.SubMeshes().size(); ++i) {
        // A copy, because only the file needs the other winding and the mesh stays as it is.
        Indices triangles(mesh.Triangles(i).begin(), mesh.Triangles(i).end());
        FlipWinding(triangles);

        tinygltf::Primitive& primitive = target.primitives.emplace_back();
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.attributes = attributes;
        primitive.indices =
            AddAccessor(model, triangles, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, std::identity());
    }

    // A node for each mesh lets any viewer show the file.
    model.scenes[0].nodes.push_back(int(model.nodes.size()));
    tinygltf::Node& node = model.nodes.emplace_back();
    node.name = mesh.name;
    node.mesh = int(model.meshes.size()) - 1;
}

}  // namespace

std::string WriteGlb(std::span<const MeshPtr> meshes, const Skeleton* skeleton) {
    tinygltf::Model model;
    model.asset.version = "2.0";
    // AddAccessor, AddMesh and AddBones take the first buffer and the first scene for granted, so
    // both are made before anything is added.
    if (!meshes.empty() || skeleton) {
        model.buffers.emplace_back();
        model.scenes.emplace_back();
    }
    for (const MeshPtr& mesh : meshes)
        AddMesh(model, *mesh);

    if (skeleton) {
        const int firstBone = AddBones(model, *skeleton);
        // Looked up by address: meshes that share one Skin object share one skin in the file,
        // while equal copies are written separately.
        std::vector<std::pair<const Skin*, int>> skins;
        for (std::size_t i = 0; i < meshes.size(); ++i) {
            const Skin* skin = meshes[i]->GetSkin().get();
            if (!skin)
                continue;
            // Tested before AddSkin turns bone numbers into node numbers, where one too large
            // would point past the last node.
            if (std::ranges::any_of(skin->bones, [&](std::uint16_t bone) { return bone >= skeleton->bones.size(); }))
                throw GltfError("glTF: the skin of mesh \"" + meshes[i]->name + "\" names bones the skeleton lacks");
            auto known = std::ranges::find(skins, skin, &std::pair<const Skin*, int>::first);
            // The iterator is taken anew from insert, since growing the vector may leave the old
            // one dangling.
            if (known == skins.end())
                known = skins.insert(known, {skin, AddSkin(model, *skin, firstBone)});
            model.nodes[i].skin = known->second;
        }
        for (const SkeletalClip& clip : skeleton->clips)
            AddClip(model, clip, firstBone);
    } else if (std::ranges::any_of(meshes, [](const MeshPtr& mesh) { return bool(mesh->GetSkin()); })) {
        throw GltfError("glTF: a skinned mesh needs its skeleton");
    }

    std::ostringstream file;
    // The two flags ask for compact JSON and for the binary container.
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&model, file, false, true))
        throw GltfError("glTF: the model cannot be written");
    // Moving the stream lets str hand over its buffer instead of a copy.
    return std::move(file).str();
}

}  // namespace plinth::inline engine
