/*
 * Checks the reading and writing of binary glTF, both on a small file assembled here byte by byte
 * and by reading back what WriteGlb produced. One text in the JSON of the hand-made file can be
 * replaced, so the same base serves the good cases and the damaged ones. Skins and clips are
 * checked on a two-bone leg whose vertices are posed before and after the round trip, so a wrong
 * weight, bind, parent or key shows up as a moved point. Engine and file differ in handedness, so
 * some tests look at the mirrored values themselves.
 */
#include "engine/geometry/Gltf.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace plinth {
namespace {

// Copies the values as they lie in memory, so the bytes suit glTF, which is little-endian, only on
// a little-endian machine.
template <class T>
std::string BytesOf(std::vector<T> values) {
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

/// A counter-clockwise triangle that faces +z, as another tool would write it, with one text of its JSON replaced.
std::string TriangleFile(std::string_view from = "{", std::string_view to = "{") {
    std::string json = R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":44}],
        "bufferViews":[{"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":8}],
        "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
                     {"bufferView":1,"byteOffset":0,"componentType":5123,"type":"SCALAR","count":3}],
        "meshes":[{"primitives":[{"attributes":{"POSITION":0},"indices":1}]}]})";
    // Only the first match is replaced, and a text that is absent makes replace throw instead of
    // leaving the file unchanged. The padding must follow, since the length of a chunk has to be a
    // multiple of four.
    json.replace(json.find(from), from.size(), to);
    json.resize((json.size() + 3) / 4 * 4, ' ');

    // The total is the JSON plus 72: 12 bytes of file header, two chunk headers of 8, and 44 bytes
    // of data. Those 44 are 36 for three positions and 8 for four indices, of which the accessor
    // counts three.
    const auto size = std::uint32_t(json.size());
    return "glTF" + BytesOf<std::uint32_t>({2, size + 72, size}) + "JSON" + json +
           BytesOf<std::uint32_t>({44, 0x004e4942}) + BytesOf<float>({0, 0, 0, 1, 0, 0, 0, 1, 0}) +
           BytesOf<std::uint16_t>({0, 1, 2, 3});
}

TEST(Gltf, ConvertsHandednessAndKeepsFrontFaces) {
    const MeshPtr mesh = ReadGlb(TriangleFile()).at(0);
    // The file has this vertex at x = 1. With x mirrored, the corner order 0, 1, 2 would give a
    // normal of -z, so the reader must reverse the winding too for the face to keep looking along
    // +z.
    EXPECT_EQ(mesh->Positions()[1], Vec3(-1, 0, 0));
    EXPECT_EQ(mesh->Normals()[0], axis::Forward);
}

TEST(Gltf, ReadsBackWhatItWrote) {
    const auto mesh = std::make_shared<Mesh>(
        Mesh({{0, 0, 0}, {0, 1, 0}, {1, 0, 2}, {3, 1, 0}}, {0, 1, 2}, {{0, 0}, {0, 1}, {2, 0.25}, {1, 1}}));
    mesh->name = "roof";
    mesh->AddSubMesh(Indices{2, 1, 3});
    mesh->SetColors(std::vector(4, Color{0.5, 0, 1}));

    // The mesh is written twice and the second copy read, so offsets that are right only at the
    // start of the data fail here.
    const MeshPtr read = ReadGlb(WriteGlb(std::vector{mesh, mesh})).at(1);
    EXPECT_EQ(read->name, "roof");
    EXPECT_EQ(read->Positions(), mesh->Positions());
    EXPECT_EQ(read->Normals(), mesh->Normals());
    EXPECT_EQ(read->Uvs(), mesh->Uvs());
    EXPECT_EQ(read->Triangles(), mesh->Triangles());
    EXPECT_EQ(read->SubMeshes().size(), 2u);
    EXPECT_NEAR(read->Colors()[3].r, 0.5, 1e-3);
}

TEST(Gltf, LeavesPicturesInsideAFileUndecoded) {
    // The picture points at the view that holds the indices, which is no PNG, so any attempt to
    // decode it would fail.
    const std::string file = TriangleFile(R"("meshes")", R"("images":[{"bufferView":1,"mimeType":"image/png"}],
        "textures":[{"source":0}],"meshes")");
    EXPECT_EQ(ReadGlb(file).at(0)->VertexCount(), 3u);
}

TEST(Gltf, RefusesDamagedAndHostileFiles) {
    // An offset of 2 still fits its view but reads the indices 1, 2, 3, and there is no vertex 3.
    // The offset 18446744073709551612 is 2^64 - 4, so adding the length 8 wraps to 4. The count
    // 4611686018427387905 is 2^62 + 1, which times 12 bytes wraps to 12. The text with the closing
    // brace finds the index accessor, where two indices make no whole triangle; without the brace
    // the positions are found first.
    const std::pair<std::string, std::string> changes[] = {
        {R"("byteLength":44)", R"("byteLength":44,"uri":"/etc/passwd")"},
        {R"("byteOffset":0)", R"("byteOffset":2)"},
        {R"("byteOffset":36)", R"("byteOffset":18446744073709551612)"},
        {R"("count":3)", R"("count":4)"},
        {R"("count":3)", R"("count":4611686018427387905)"},
        {R"("count":3})", R"("count":2})"},
        {R"("POSITION":0)", R"("POSITION":7)"},
        {R"("POSITION":0)", R"("NORMAL":0)"},
        {"{", R"({"extras":)" + std::string(100'000, '[') + std::string(100'000, ']') + ","},
    };
    for (const auto& [from, to] : changes)
        EXPECT_THROW(ReadGlb(TriangleFile(from, to)), GltfError) << to.substr(0, 50);

    const std::string file = TriangleFile();
    // Runs from the empty file to one that lacks only its last byte, which belongs to the unused
    // fourth index.
    for (std::size_t size = 0; size < file.size(); ++size)
        EXPECT_THROW(ReadGlb(file.substr(0, size)), GltfError) << size;
}

/// A bar of two bones along +z: the hip at the origin and the knee 1 m ahead, which turns a quarter to the right
/// over a second.
struct Leg {
    Leg() {
        skeleton->bones = {{"hip", -1, {}}, {"knee", 0, {.position = {0, 0, 1}}}};
        const auto skin =
            std::make_shared<Skin>(Skin{{0, 1}, {"hip", "knee"}, {Mat4(1), glm::translate(Mat4(1), Vec3(0, 0, -1))}});

        mesh->name = "leg";
        mesh->SetSkin(skin,
                      {{{0, 1, 0, 0}, {1, 0, 0, 0}}, {{0, 1, 0, 0}, {0.25, 0.75, 0, 0}}, {{1, 0, 0, 0}, {1, 0, 0, 0}}});

        using enum BoneChannel::Property;
        skeleton->clips = {{"Turn",
                            1,
                            {{.bone = 1,
                              .property = Rotation,
                              .times = {0, 1},
                              .values = {{0, 0, 0, 1}, {0, std::sqrt(0.5f), 0, std::sqrt(0.5f)}}},
                             {.bone = 0,
                              .property = Position,
                              .interpolation = BoneChannel::Interpolation::Step,
                              .times = {0, 0.5},
                              .values = {{0, 0, 0, 0}, {0, 1, 0, 0}}}}}};
    }

    /// Where a vertex of the mesh goes at a time of the clip.
    static Vec3 Posed(const Mesh& mesh, const Skeleton& skeleton, std::size_t vertex, float seconds) {
        // The clip has no channel for the hip's rotation or the knee's position, so those must
        // come from the rest pose.
        std::vector<BonePose> pose = skeleton.RestPose();
        skeleton.clips.at(0).Sample(seconds, pose);
        std::vector<Mat4> bones(pose.size());
        skeleton.ToModelSpace(pose, bones);

        const JointWeights& bound = mesh.Weights().at(vertex);
        Vec3 point(0);
        for (int i = 0; i < 4; ++i) {
            // A joint counts within the skin's lists, and the skin's bones turn it into a place in
            // the skeleton. The inverse bind is applied first, taking the vertex into the space of
            // its bone.
            const std::uint16_t joint = bound.joints[i];
            point += bound.weights[i] *
                     MultiplyPoint(bones[mesh.GetSkin()->bones[joint]] * mesh.GetSkin()->inverseBinds[joint],
                                   mesh.Positions()[vertex]);
        }
        return point;
    }

    // Both members are initialized before the constructor's body runs, which then fills them.
    MeshPtr mesh = std::make_shared<Mesh>(Mesh({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, {0, 1, 2}));
    std::shared_ptr<Skeleton> skeleton = std::make_shared<Skeleton>();
};

TEST(Gltf, ReadsBackSkinsAndClips) {
    const Leg leg;
    const MeshPtr meshes[] = {leg.mesh};
    const GltfModel read = ReadGltfModel(WriteGlb(meshes, leg.skeleton.get()));

    ASSERT_EQ(read.meshes.size(), 1u);
    ASSERT_TRUE(read.skeleton);
    const Mesh& mesh = *read.meshes[0];
    EXPECT_EQ(mesh.Weights(), leg.mesh->Weights());
    ASSERT_TRUE(mesh.GetSkin());
    EXPECT_EQ(mesh.GetSkin()->bones, leg.mesh->GetSkin()->bones);
    EXPECT_EQ(mesh.GetSkin()->names, leg.mesh->GetSkin()->names);

    const Skeleton& skeleton = *read.skeleton;
    ASSERT_EQ(skeleton.bones.size(), 2u);
    EXPECT_EQ(skeleton.bones[1].name, "knee");
    EXPECT_EQ(skeleton.bones[1].parent, 0);
    ASSERT_TRUE(skeleton.FindClip("Turn"));
    EXPECT_EQ(skeleton.FindClip("Turn")->length, 1);

    // The tip turns from straight ahead to the right about the knee; the step lifts all at half time.
    const std::tuple<std::size_t, float, Vec3> cases[] = {
        {2, 0, {0, 0, 2}},    {2, 0.25f, {0.383f, 0, 1.924f}}, {2, 0.5f, {0.707f, 1, 1.707f}},
        {1, 0.5f, {0, 1, 1}}, {0, 0.75f, {0, 1, 0}},           {2, 5, {1, 1, 1}},
    };
    // At 0.25 s the knee has turned 22.5 degrees, so the tip is at (sin 22.5, 0, 1 + cos 22.5) =
    // (0.383, 0, 1.924). At 5 s, past the end, the last keys hold.
    for (auto [vertex, time, expected] : cases) {
        const Vec3 posed = Leg::Posed(mesh, skeleton, vertex, time);
        EXPECT_NEAR(Distance(posed, expected), 0, 0.01) << vertex << " at " << time;
        EXPECT_EQ(posed, Leg::Posed(*leg.mesh, *leg.skeleton, vertex, time)) << vertex << " at " << time;
    }
}

TEST(Gltf, MirrorsBonesIntoTheRightHandedFile) {
    const Leg leg;
    const MeshPtr meshes[] = {leg.mesh};
    const std::string file = WriteGlb(meshes, leg.skeleton.get());
    // The file header takes 12 bytes, then come the length and type of the JSON chunk, so its text
    // starts at 20.
    const std::uint32_t size = *reinterpret_cast<const std::uint32_t*>(file.data() + 12);
    const auto json = nlohmann::json::parse(file.substr(20, size));

    // Turning +z towards +x here is turning it towards -x there, about the same axis.
    const auto& accessor = json["accessors"][json["animations"][0]["samplers"][0]["output"].get<int>()];
    const auto& view = json["bufferViews"][accessor["bufferView"].get<int>()];
    // Skips the JSON, the 8-byte header of the binary chunk and the first key, a quaternion of 16
    // bytes. This leaves the key at one second, with y at 1 and w at 3.
    const std::size_t binary = 20 + size + 8 + view.value("byteOffset", 0) + 16;
    const auto* turned = reinterpret_cast<const float*>(file.data() + binary);
    EXPECT_NEAR(turned[1], -std::sqrt(0.5f), 1e-6);
    EXPECT_NEAR(turned[3], std::sqrt(0.5f), 1e-6);

    // Node 0 carries the mesh, so the knee is node 2. Its mirrored x is a negative zero, which
    // compares equal to zero.
    EXPECT_EQ(json["nodes"][2]["translation"], nlohmann::json({-0.0, 0.0, 1.0}));
    EXPECT_EQ(json["nodes"][0]["skin"], 0);
}

TEST(Gltf, RefusesSkinsThatNameMissingJoints) {
    Leg leg;
    // The skin still refers to bone 1, which the skeleton now lacks. Without a skeleton at all,
    // the skinned mesh is refused as well.
    leg.skeleton->bones.pop_back();
    const MeshPtr meshes[] = {leg.mesh};
    EXPECT_THROW(WriteGlb(meshes), GltfError);
    EXPECT_THROW(WriteGlb(meshes, leg.skeleton.get()), GltfError);
    EXPECT_THROW(leg.mesh->SetSkin(leg.mesh->GetSkin(), std::vector(3, JointWeights{{2, 0, 0, 0}})),
                 std::invalid_argument);
}

}  // namespace
}  // namespace plinth
