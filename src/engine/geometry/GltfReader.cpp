/*
 * Turns the bytes of a binary glTF file into meshes, skins, a skeleton and clips in the engine's
 * own conventions. The container is checked first, then parsed by tinygltf, and one MeshReader
 * walks the parsed model. The reader carries state between calls: a budget that vertex, index and
 * key reads draw on, and a map from nodes to bones. Order therefore matters: Read for the meshes,
 * then ReadSkeleton, which fills the map, then ReadSkin and Bind. Numbers leave the buffers as
 * doubles, are checked for being finite, and are mirrored, flipped or recoloured as they are
 * stored.
 */
#include "engine/geometry/Gltf.h"

#include <algorithm>
#include <cstring>
#include <glm/gtx/matrix_decompose.hpp>
#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

namespace plinth::inline engine {

namespace {

// 512 << 20 is 536,870,912, which fits the int that the shift is done in and, later, the unsigned
// that the parser takes as a size.
constexpr std::size_t MaxFileSize = 512 << 20;
// Accessors may share their bytes, so a small file can describe far more than it holds.
constexpr std::size_t MaxValues = 64 << 20;
constexpr int MaxJsonDepth = 32;
constexpr std::size_t FileHeaderSize = 12, ChunkHeaderSize = 8;

// The message is a plain pointer, so a check that passes builds no string.
void Require(bool condition, const char* problem) {
    if (!condition)
        throw GltfError(std::string("glTF: ") + problem);
}

// Copies the bytes out instead of casting the pointer, because a value in the file may start at an
// address that T's alignment forbids. T has to be trivially copyable, and the caller has to know
// that sizeof(T) bytes are there.
template <class T>
T Load(const void* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Checks an index from the file before it is used; some callers want the check alone and drop the
// result. The sign is tested first, as tinygltf marks an absent reference with -1, which would be
// a huge number as a size_t. The reference lives no longer than the list.
template <class T>
const T& Element(const std::vector<T>& list, int index) {
    Require(index >= 0 && std::size_t(index) < list.size(), "a reference leads nowhere");
    return list[index];
}

// Splits the next chunk off the front of `rest` and returns its payload as a view into the same
// bytes. The type of the chunk is not looked at.
std::string_view TakeChunk(std::string_view& rest) {
    Require(rest.size() >= ChunkHeaderSize, "the file is cut short");
    const std::size_t size = Load<std::uint32_t>(rest.data());
    // Compared by subtraction, which the check above keeps from going below zero. With 20 bytes
    // left the payload may have 12: a size of 12 passes and 13 throws.
    Require(size <= rest.size() - ChunkHeaderSize, "the file is cut short");

    const std::string_view chunk = rest.substr(ChunkHeaderSize, size);
    rest.remove_prefix(ChunkHeaderSize + size);
    return chunk;
}

/// Checks what the parser takes on trust: it reads past a short last chunk, recurses without limit and opens files.
void CheckContainer(std::string_view file) {
    Require(file.size() >= FileHeaderSize && file.starts_with("glTF"), "not a binary glTF file");
    Require(file.size() <= MaxFileSize, "the file is too large");

    std::string_view rest = file.substr(FileHeaderSize);
    // The first chunk is taken to be the JSON description; the others are walked only to see that
    // their sizes end where the file does.
    const std::string_view json = TakeChunk(rest);
    while (!rest.empty())
        TakeChunk(rest);

    // Runs during the parse, so a Require that fails here ends it at once. Keys arrive with their
    // escapes resolved, so "uri" is caught however it is spelt, and embedded data URIs are refused
    // along with file names.
    const auto inspect = [](int depth, nlohmann::json::parse_event_t event, const nlohmann::json& value) {
        Require(depth <= MaxJsonDepth, "the description is nested too deeply");
        if (event == nlohmann::json::parse_event_t::key)
            Require(value != "uri", "the file refers to another file");
        return true;
    };
    // With exceptions off, text that does not parse gives a discarded value, which is no object
    // and so fails the same test.
    Require(nlohmann::json::parse(json, inspect, false).is_object(), "the description is not valid JSON");
}

tinygltf::Model Parse(std::string_view file) {
    // Has to come before the parser: it also bounds the size that is cast to unsigned below.
    CheckContainer(file);

    // Pictures belong beside a model, in its materials; those that a modelling tool puts inside are left undecoded.
    const auto skipPicture = [](tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
                                void*) { return true; };
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(skipPicture, nullptr);
    tinygltf::Model model;
    std::string error, warning;
    if (!parser.LoadBinaryFromMemory(&model, &error, &warning, reinterpret_cast<const unsigned char*>(file.data()),
                                     unsigned(file.size())))
        throw GltfError("glTF: " + error);

    // Extensions that a file merely uses are ignored; one that it requires could change how the
    // rest is to be read.
    Require(model.extensionsRequired.empty(), "extensions are not supported");
    return model;
}

// A double holds each unsigned 32-bit index exactly, where a float would round 16,777,217 to
// 16,777,216. Normalized bytes and shorts are scaled to 0..1, so a byte of 51 becomes 0.2. Signed
// integers throw.
double Component(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(bytes);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Load<std::uint32_t>(bytes);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Load<std::uint16_t>(bytes) / (accessor.normalized ? 65535. : 1);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return *bytes / (accessor.normalized ? 255. : 1);
    default: throw GltfError("glTF: an accessor has an unsupported component type");
    }
}

// The sRGB curve: a straight line near black, which also keeps negative input away from pow, and a
// power above it. Linear 0.5 comes out at about 0.735.
float ToSrgb(double linear) {
    return float(linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055);
}

/// The vertices of one mesh, gathered from its primitives.
struct Vertices {
    // Read fills the lists up to `colors` and Bind the last two, each in an object of its own.
    // After each primitive `uvs` and `colors` are either empty or as long as `positions`;
    // `normals` may fall behind.
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<Vec4> joints, weights;
};

// glTF is right-handed and we are left-handed: a mirror in x, on both sides of every transform.
Vec3 Mirrored(glm::dvec4 v) {
    return {-v.x, v.y, v.z};
}

// A mirror in x keeps turns about x and reverses those about y and z, so y and z change sign.
Vec4 MirroredRotation(glm::dvec4 v) {
    return {v.x, -v.y, -v.z, v.w};
}

// A translation of (5, 0, 0) becomes (-5, 0, 0), while a scale along the axes comes out unchanged.
Mat4 Mirrored(Mat4 m) {
    const Mat4 mirror = glm::scale(Mat4(1), Vec3(-1, 1, 1));
    return mirror * m * mirror;
}

// Uses the node's matrix if it has one, else its separate parts; a part that is absent keeps the
// default of BonePose. The scale is copied as it is, because it commutes with the mirror.
BonePose PoseOf(const tinygltf::Node& node) {
    BonePose pose;
    if (node.matrix.size() == 16) {
        Mat4 matrix;
        // Both sides count by columns: element 12, the x of the translation, goes to matrix[3][0].
        for (int i = 0; i < 16; ++i)
            matrix[i / 4][i % 4] = float(node.matrix[i]);
        Vec3 skew;
        Vec4 perspective;
        // Mirrored before the split, so that the parts come out converted. Skew and perspective
        // are dropped. decompose returns false for a matrix that it cannot split, such as a
        // singular one.
        Require(glm::decompose(Mirrored(matrix), pose.scale, pose.rotation, pose.position, skew, perspective),
                "a node's matrix is not a placement");
        return pose;
    }
    if (node.translation.size() == 3)
        pose.position = Mirrored({node.translation[0], node.translation[1], node.translation[2], 1});
    if (node.rotation.size() == 4) {
        const Vec4 q = MirroredRotation({node.rotation[0], node.rotation[1], node.rotation[2], node.rotation[3]});
        // The file stores x, y, z, w, while the constructor takes w first.
        pose.rotation = glm::normalize(Quat(q.w, q.x, q.y, q.z));
    }
    if (node.scale.size() == 3)
        pose.scale = Vec3(node.scale[0], node.scale[1], node.scale[2]);
    Require(IsFinite(pose.position) && IsFinite(pose.scale) && std::isfinite(pose.rotation.w),
            "a node's placement is not finite");
    return pose;
}

/// Turns the meshes of a parsed file into ours.
class MeshReader {
public:
    // Keeps a reference, so the model has to outlive the reader.
    explicit MeshReader(const tinygltf::Model& model) : model(model) {}

    // Gathers the primitives into one vertex list, with a sub-mesh for each. Neighbours that name
    // the same accessors share one run of vertices: `first` stays where it was, and two primitives
    // over the same 24 vertices add 24, not 48.
    MeshPtr Read(const tinygltf::Mesh& source) {
        Vertices vertices;
        std::vector<Indices> subMeshes;
        std::size_t first = 0;
        const Attributes* previous = nullptr;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            if (!previous || *previous != primitive.attributes) {
                first = vertices.positions.size();
                AppendVertices(primitive.attributes, vertices);
            }
            previous = &primitive.attributes;
            subMeshes.push_back(ReadTriangles(primitive, first, vertices.positions.size() - first));
        }

        auto mesh = std::make_shared<Mesh>();
        mesh->name = source.name;
        mesh->SetPositions(std::move(vertices.positions));
        mesh->SetUvs(std::move(vertices.uvs));
        mesh->SetColors(std::move(vertices.colors));
        for (const Indices& triangles : subMeshes)
            mesh->AddSubMesh(triangles);

        // The counts match only if each run of vertices brought normals; after one gap the whole
        // mesh is calculated afresh.
        if (vertices.normals.size() == mesh->VertexCount())
            mesh->SetNormals(std::move(vertices.normals));
        else
            mesh->RecalculateNormals();
        return mesh;
    }

    /// Binds a mesh to the joints of the skin that its node names.
    void Bind(Mesh& mesh, const tinygltf::Mesh& source, std::shared_ptr<const Skin> skin) {
        // Runs after Read, which has shown that each primitive has positions. The test for
        // repeated attributes has to stay the same as there, since it puts joints and weights in
        // the order in which Read laid out the vertices.
        Vertices vertices;
        const Attributes* previous = nullptr;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            if (!previous || *previous != primitive.attributes) {
                const std::size_t first = vertices.joints.size();
                const std::size_t end = first + Element(model.accessors, primitive.attributes.at("POSITION")).count;
                const auto same = [](Value v) { return Vec4(v); };
                AppendChannel(primitive.attributes, "JOINTS_0", vertices.joints, first, end, Vec4(0), same);
                AppendChannel(primitive.attributes, "WEIGHTS_0", vertices.weights, first, end, Vec4(0), same);
                // AppendChannel leaves a channel empty until some primitive has it. Here zeros are
                // filled in all the same, so that both lists have an entry for each vertex.
                vertices.joints.resize(end);
                vertices.weights.resize(end);
            }
            previous = &primitive.attributes;
        }

        std::vector<JointWeights> bound(vertices.joints.size());
        for (std::size_t i = 0; i < bound.size(); ++i) {
            // Negative weights count as none, and the rest are scaled to a sum of one: (2, 1, 1,
            // 0) becomes (0.5, 0.25, 0.25, 0).
            const Vec4 weights = glm::max(vertices.weights[i], Vec4(0));
            const float total = weights.x + weights.y + weights.z + weights.w;
            for (int j = 0; j < 4; ++j) {
                // Tested whatever the weight, since all four are stored. The numbers count within
                // the skin's own list of joints, not the bones of the skeleton.
                Require(vertices.joints[i][j] < float(skin->bones.size()),
                        "a vertex names a joint that its skin lacks");
                bound[i].joints[j] = std::uint16_t(vertices.joints[i][j]);
            }
            // A vertex that no joint moves follows the first of its list.
            bound[i].weights = total > 0 ? weights / total : Vec4(1, 0, 0, 0);
        }
        mesh.SetSkin(std::move(skin), std::move(bound));
    }

    // Makes bones of the joints, the animated nodes and their ancestors, then reads the clips. It
    // fills `boneOfNode`, so it has to run before ReadSkin.
    std::shared_ptr<Skeleton> ReadSkeleton() {
        if (model.skins.empty() && model.animations.empty())
            return nullptr;

        // glTF lists children but bones name their parent, so the links are turned round; -1 marks
        // a root.
        std::vector<int> parents(model.nodes.size(), -1);
        for (std::size_t i = 0; i < model.nodes.size(); ++i) {
            for (int child : model.nodes[i].children) {
                Element(model.nodes, child);
                // A node that one parent lists twice fails as well, as its entry is then already
                // set.
                Require(parents[child] < 0 && child != int(i), "a node has two parents");
                parents[child] = int(i);
            }
        }

        std::vector<bool> needed(model.nodes.size());
        // A bone's rest pose is relative to its parent, so the ancestors are needed too, even if
        // no skin or clip names them.
        const auto need = [&](int node) {
            Element(model.nodes, node);
            // A cycle would walk forever; no tree is deeper than it has nodes.
            for (std::size_t steps = 0; node >= 0 && !needed[node]; node = parents[node], ++steps) {
                Require(steps < model.nodes.size(), "the nodes form a cycle");
                needed[node] = true;
            }
        };
        for (const tinygltf::Skin& skin : model.skins)
            std::ranges::for_each(skin.joints, need);
        for (const tinygltf::Animation& animation : model.animations)
            for (const tinygltf::AnimationChannel& channel : animation.channels)
                need(channel.target_node);

        // Parents first: by depth, then in the file's order.
        std::vector<std::pair<std::size_t, int>> order;
        for (int node = 0; node < int(model.nodes.size()); ++node) {
            std::size_t depth = 0;
            for (int up = parents[node]; up >= 0; up = parents[up])
                ++depth;
            if (needed[node])
                order.emplace_back(depth, node);
        }
        // If node 0 is a child of the root node 3, node 3 becomes bone 0, and node 0 becomes bone
        // 1 with parent 0. The parent's entry in `boneOfNode` is thus set before the child asks
        // for it.
        std::ranges::stable_sort(order, {}, &std::pair<std::size_t, int>::first);
        // Bone numbers are stored in 16 bits, in skins as in channels.
        Require(order.size() <= std::numeric_limits<std::uint16_t>::max(), "there are too many bones");

        auto skeleton = std::make_shared<Skeleton>();
        boneOfNode.assign(model.nodes.size(), -1);
        for (const auto& [depth, node] : order) {
            boneOfNode[node] = int(skeleton->bones.size());
            const tinygltf::Node& source = model.nodes[node];
            skeleton->bones.push_back({.name = source.name.empty() ? fmt::format("node{}", node) : source.name,
                                       .parent = parents[node] < 0 ? -1 : boneOfNode[parents[node]],
                                       .rest = PoseOf(source)});
        }
        // Clips come last because their channels look up the bones numbered above.
        for (const tinygltf::Animation& animation : model.animations)
            skeleton->clips.push_back(ReadClip(animation, skeleton->clips.size()));
        return skeleton;
    }

    // Bones, names and matrices keep the order of the skin's joints, because vertices name a joint
    // by its place in that list. ReadSkeleton has made a bone of each joint, so the lookup finds
    // one.
    std::shared_ptr<const Skin> ReadSkin(int index, const Skeleton& skeleton) {
        const tinygltf::Skin& source = Element(model.skins, index);
        Require(!source.joints.empty() && source.joints.size() <= MaxJoints, "a skin has too many joints, or none");

        auto skin = std::make_shared<Skin>();
        for (int joint : source.joints) {
            skin->bones.push_back(std::uint16_t(boneOfNode.at(joint)));
            skin->names.push_back(skeleton.bones[skin->bones.back()].name);
        }
        // The count has to match exactly, so spare matrices are refused as well as missing ones.
        // Without an accessor each joint gets the identity.
        if (source.inverseBindMatrices >= 0) {
            ForEachMatrix(source.inverseBindMatrices,
                          [&](const Mat4& m) { skin->inverseBinds.push_back(Mirrored(m)); });
            Require(skin->inverseBinds.size() == skin->bones.size(), "a skin has as many matrices as joints");
        } else {
            skin->inverseBinds.assign(skin->bones.size(), Mat4(1));
        }
        return skin;
    }

private:
    using Attributes = std::map<std::string, int>;
    /// An element of an accessor; the components that it lacks are those of (0, 0, 0, 1).
    using Value = glm::dvec4;

    // Serves matrices, which ForEachValue turns away because it takes four components at most.
    // MaxJoints is the limit here; `valuesLeft` is not charged.
    template <class Visit>
    void ForEachMatrix(int accessorIndex, Visit visit) {
        const tinygltf::Accessor& accessor = Element(model.accessors, accessorIndex);
        Require(accessor.type == TINYGLTF_TYPE_MAT4 && accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT,
                "matrices are not 4 by 4 floats");
        const tinygltf::BufferView& view = Element(model.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& data = Element(model.buffers, view.buffer).data;
        // A stride of 0 means that the matrices follow each other without gaps, and becomes 64
        // bytes.
        const std::size_t stride = std::max<std::size_t>(view.byteStride, sizeof(Mat4));
        Require(accessor.count > 0 && accessor.count <= MaxJoints, "a skin has too many matrices");
        const std::size_t extent = (accessor.count - 1) * stride + sizeof(Mat4);
        // The view has to lie within the buffer, and the matrices within the view. Each
        // subtraction is covered by the comparison before it, so none can wrap round.
        Require(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset &&
                    accessor.byteOffset <= view.byteLength && extent <= view.byteLength - accessor.byteOffset,
                "an accessor reaches outside its buffer");

        for (std::size_t i = 0; i < accessor.count; ++i) {
            const Mat4 matrix = Load<Mat4>(&data[view.byteOffset + accessor.byteOffset + i * stride]);
            for (int c = 0; c < 4; ++c)
                Require(IsFinite(Vec3(matrix[c])) && std::isfinite(matrix[c].w), "a number is not finite");
            visit(matrix);
        }
    }

    SkeletalClip ReadClip(const tinygltf::Animation& animation, std::size_t index) {
        SkeletalClip clip{.name = animation.name.empty() ? fmt::format("clip{}", index) : animation.name};
        for (const tinygltf::AnimationChannel& source : animation.channels) {
            using Property = BoneChannel::Property;
            using Interpolation = BoneChannel::Interpolation;
            // Morph targets have no bones to move.
            if (source.target_path == "weights")
                continue;
            Require(source.target_path == "translation" || source.target_path == "rotation" ||
                        source.target_path == "scale",
                    "an animation moves something other than a node");

            const tinygltf::AnimationSampler& sampler = Element(animation.samplers, source.sampler);
            BoneChannel channel{.bone = std::uint16_t(boneOfNode.at(source.target_node))};
            channel.property = source.target_path == "translation" ? Property::Position
                               : source.target_path == "rotation"  ? Property::Rotation
                                                                   : Property::Scale;
            channel.interpolation = sampler.interpolation == "STEP"          ? Interpolation::Step
                                    : sampler.interpolation == "CUBICSPLINE" ? Interpolation::CubicSpline
                                                                             : Interpolation::Linear;

            ForEachValue(sampler.input, [&](Value time) { channel.times.push_back(float(time.x)); });
            // ForEachValue refuses an empty accessor, so there is a first and a last time. Once
            // they are sorted, only the first needs comparing with zero; equal neighbours pass.
            Require(std::ranges::is_sorted(channel.times) && channel.times.front() >= 0,
                    "an animation's times are not in order");
            // The tangents of a cubic spline arrive among the values and take the same conversion,
            // which holds because mirroring only changes signs.
            ForEachValue(sampler.output, [&](Value v) {
                channel.values.push_back(channel.property == Property::Position   ? Vec4(Mirrored(v), 0)
                                         : channel.property == Property::Rotation ? MirroredRotation(v)
                                                                                  : Vec4(v));
            });
            // A cubic key has an in-tangent, a value and an out-tangent, so 5 keys need 15
            // entries; with the other modes they need 5.
            const std::size_t perKey = channel.interpolation == Interpolation::CubicSpline ? 3 : 1;
            Require(channel.values.size() == channel.times.size() * perKey,
                    "an animation has more or fewer values than times");
            // The clip lasts until the latest key of its channels.
            clip.length = std::max(clip.length, channel.times.back());
            clip.channels.push_back(std::move(channel));
        }
        return clip;
    }

    // Visits the elements of an accessor, widened to four doubles, once layout, budget and bounds
    // have been checked. Callers may count on at least one element and on finite numbers.
    template <class Visit>
    void ForEachValue(int accessorIndex, Visit visit) {
        const tinygltf::Accessor& accessor = Element(model.accessors, accessorIndex);
        const tinygltf::BufferView& view = Element(model.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& data = Element(model.buffers, view.buffer).data;
        const int components = tinygltf::GetNumComponentsInType(accessor.type);
        const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        // ByteStride gives the packed size if the view sets no stride, and -1 if it can make no
        // sense of the layout.
        Require(!accessor.sparse.isSparse && components <= 4 && stride > 0, "an accessor has an unsupported layout");
        // The budget is shared by the whole file and charged on each read, so an accessor that a
        // thousand primitives name in turn is paid for a thousand times.
        Require(accessor.count > 0 && accessor.count <= valuesLeft, "an accessor has an absurd size");
        valuesLeft -= accessor.count;

        // The last element needs no padding after it: three elements of 12 bytes at a stride of 16
        // take 2 * 16 + 12 = 44 bytes, not 48.
        const std::size_t extent = (accessor.count - 1) * stride + std::size_t(components) * componentSize;
        Require(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset &&
                    accessor.byteOffset <= view.byteLength && extent <= view.byteLength - accessor.byteOffset,
                "an accessor reaches outside its buffer");

        for (std::size_t i = 0; i < accessor.count; ++i) {
            const unsigned char* bytes = &data[view.byteOffset + accessor.byteOffset + i * stride];
            Value value{0, 0, 0, 1};
            for (int c = 0; c < components; ++c) {
                value[c] = Component(bytes + c * componentSize, accessor);
                Require(std::isfinite(value[c]), "a number is not finite");
            }
            visit(value);
        }
    }

    /// Extends a channel from `first` to `end` vertices, unless neither this primitive nor an earlier one has it.
    template <class T, class Convert>
    void AppendChannel(const Attributes& attributes, const char* name, std::vector<T>& channel, std::size_t first,
                       std::size_t end, T filler, Convert convert) {
        // Earlier vertices that lacked the channel get the filler first. If 4 vertices without
        // colours are followed by 3 with them, `first` is 4 and `end` is 7: four fillers, then the
        // three colours.
        if (const auto found = attributes.find(name); found != attributes.end()) {
            channel.resize(first, filler);
            ForEachValue(found->second, [&](Value value) { channel.push_back(convert(value)); });
            Require(channel.size() == end, "the attributes of a primitive differ in length");
        } else if (!channel.empty()) {
            channel.resize(end, filler);
        }
    }

    void AppendVertices(const Attributes& attributes, Vertices& vertices) {
        const auto mirrored = [](Value v) { return Vec3(-v.x, v.y, v.z); };
        Require(attributes.contains("POSITION"), "a primitive has no positions");
        // Positions go first, as their count fixes the range that the other channels have to
        // match.
        const std::size_t first = vertices.positions.size();
        ForEachValue(attributes.at("POSITION"), [&](Value v) { vertices.positions.push_back(mirrored(v)); });
        const std::size_t end = vertices.positions.size();

        // Normals that are missing for some vertices stay too few, and are then calculated for all.
        if (attributes.contains("NORMAL") && vertices.normals.size() == first)
            AppendChannel(attributes, "NORMAL", vertices.normals, first, end, Vec3(0), mirrored);
        AppendChannel(attributes, "TEXCOORD_0", vertices.uvs, first, end, Vec2(0),
                      [](Value v) { return Vec2(v.x, 1 - v.y); });
        // Alpha is not put through the curve, and is 1 for colours stored without it.
        AppendChannel(attributes, "COLOR_0", vertices.colors, first, end, colors::White, [](Value v) {
            return Color{ToSrgb(v.r), ToSrgb(v.g), ToSrgb(v.b), float(v.a)};
        });
    }

    // Stored indices count from the primitive's own first vertex, so they are tested against its
    // vertex count and then moved: with 24 vertices from 100 on, 23 becomes 123 and 24 throws.
    Indices ReadTriangles(const tinygltf::Primitive& primitive, std::size_t firstVertex, std::size_t vertexCount) {
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "only triangles are supported");

        Indices triangles;
        if (primitive.indices < 0) {
            Require(vertexCount <= valuesLeft, "a mesh has an absurd size");
            // Generated indices take memory that no accessor has paid for, so they are charged
            // too.
            valuesLeft -= vertexCount;
            triangles = SequentialIndices(vertexCount, firstVertex);
        } else {
            ForEachValue(primitive.indices, [&](Value index) {
                Require(index.x >= 0 && index.x < double(vertexCount), "an index names no vertex");
                triangles.push_back(std::uint32_t(firstVertex) + std::uint32_t(index.x));
            });
        }

        Require(triangles.size() % 3 == 0, "the indices do not make whole triangles");
        // The mirror in x turns triangles inside out; reversing the winding makes up for it, and
        // needs the whole triangles checked above.
        FlipWinding(triangles);
        return triangles;
    }

    const tinygltf::Model& model;
    std::size_t valuesLeft = MaxValues;
    // From a node's index to its bone, or -1; empty until ReadSkeleton has filled it.
    std::vector<int> boneOfNode;
};

}  // namespace

GltfModel ReadGltfModel(std::string_view file) {
    const tinygltf::Model model = Parse(file);
    MeshReader reader(model);

    GltfModel read;
    read.meshes.reserve(model.meshes.size());
    for (const tinygltf::Mesh& mesh : model.meshes)
        read.meshes.push_back(reader.Read(mesh));

    read.skeleton = reader.ReadSkeleton();
    // Each skin is read at the first node that needs it, and shared by the meshes that use it.
    std::vector<std::shared_ptr<const Skin>> skins(model.skins.size());
    std::vector<bool> bound(model.meshes.size());
    for (const tinygltf::Node& node : model.nodes) {
        if (node.skin < 0 || node.mesh < 0)
            continue;
        Element(read.meshes, node.mesh);
        // A valid index here means that the file has skins, so ReadSkeleton has returned a
        // skeleton and it can be dereferenced below.
        Element(model.skins, node.skin);
        // A mesh is bound once: the first skinned node in the file's order wins, and later ones
        // are passed over.
        if (bound[node.mesh])
            continue;
        std::shared_ptr<const Skin>& skin = skins[node.skin];
        if (!skin)
            skin = reader.ReadSkin(node.skin, *read.skeleton);
        // GltfError is a runtime_error and passes this handler by; a std::invalid_argument is
        // turned into one, so that callers see a single type for a bad file.
        try {
            reader.Bind(*read.meshes[node.mesh], model.meshes[node.mesh], skin);
        } catch (const std::invalid_argument& error) {
            throw GltfError(std::string("glTF: ") + error.what());
        }
        bound[node.mesh] = true;
    }
    return read;
}

// The skeleton is read and then dropped, so a file with a damaged one fails here too.
std::vector<MeshPtr> ReadGlb(std::string_view file) {
    return ReadGltfModel(file).meshes;
}

}  // namespace plinth::inline engine
