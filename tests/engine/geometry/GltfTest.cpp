#include "engine/geometry/Gltf.h"

#include <gmock/gmock.h>

namespace plinth {
namespace {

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
    json.replace(json.find(from), from.size(), to);
    json.resize((json.size() + 3) / 4 * 4, ' ');

    const auto size = std::uint32_t(json.size());
    return "glTF" + BytesOf<std::uint32_t>({2, size + 72, size}) + "JSON" + json +
           BytesOf<std::uint32_t>({44, 0x004e4942}) + BytesOf<float>({0, 0, 0, 1, 0, 0, 0, 1, 0}) +
           BytesOf<std::uint16_t>({0, 1, 2, 3});
}

TEST(Gltf, ConvertsHandednessAndKeepsFrontFaces) {
    const MeshPtr mesh = ReadGlb(TriangleFile()).at(0);
    EXPECT_EQ(mesh->Positions()[1], Vec3(-1, 0, 0));
    EXPECT_EQ(mesh->Normals()[0], axis::Forward);
}

TEST(Gltf, ReadsBackWhatItWrote) {
    const auto mesh = std::make_shared<Mesh>(
        Mesh({{0, 0, 0}, {0, 1, 0}, {1, 0, 2}, {3, 1, 0}}, {0, 1, 2}, {{0, 0}, {0, 1}, {2, 0.25}, {1, 1}}));
    mesh->name = "roof";
    mesh->AddSubMesh(Indices{2, 1, 3});
    mesh->SetColors(std::vector(4, Color{0.5, 0, 1}));

    const MeshPtr read = ReadGlb(WriteGlb(std::vector{mesh, mesh})).at(1);
    EXPECT_EQ(read->name, "roof");
    EXPECT_EQ(read->Positions(), mesh->Positions());
    EXPECT_EQ(read->Normals(), mesh->Normals());
    EXPECT_EQ(read->Uvs(), mesh->Uvs());
    EXPECT_EQ(read->Triangles(), mesh->Triangles());
    EXPECT_EQ(read->SubMeshes().size(), 2u);
    EXPECT_NEAR(read->Colors()[3].r, 0.5, 1e-3);
}

TEST(Gltf, RefusesDamagedAndHostileFiles) {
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
    for (std::size_t size = 0; size < file.size(); ++size)
        EXPECT_THROW(ReadGlb(file.substr(0, size)), GltfError) << size;
}

}  // namespace
}  // namespace plinth
