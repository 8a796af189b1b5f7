/*
 * Packs a small house, loads it back from the bundle and queries the navigation mesh that packing
 * baked into it. Both tests build their input with HouseFiles; the second spoils the scene or the
 * baked bytes and expects an exception at the stage that meets the damage.
 */
#include "tools/packer/NavigationBake.h"

#include "engine/assets/AssetBundle.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"
#include "tools/packer/Packer.h"

namespace plinth::tools {
namespace {

using testing::HasSubstr;

// Quads face -z until turned to face up. The wall splits the floor in two, and the mirrored floor beside them must
// face up all the same.
constexpr std::string_view House = R"({"children": [
    {"name": "Floor", "layer": 30, "rotation": [90, 0, 0], "scale": 10, "MeshRenderer": {"mesh": "#quad"}},
    {"name": "Terrace", "layer": 30, "position": [10, 0, 0], "rotation": [90, 0, 0], "scale": [-10, 10, 1],
     "MeshRenderer": {"mesh": "#quad"}},
    {"name": "Wall", "layer": 31, "position": [0, 1.2, 0], "scale": [30, 2.4, 0.2], "MeshRenderer": {"mesh": "#box"}},
    {"name": "Lamp", "layer": 5, "position": [0, 0, 3], "scale": 2, "MeshRenderer": {"mesh": "#box"}},
    {"name": "Navigation", "NavMeshData": {"data": "navmesh.bin"}}
]})";

ArchiveFiles HouseFiles(std::string_view scene = House) {
    return {{"scenes/house.json", std::string(scene)},
            {"manifest.json", R"({"format":1,"scenes":["scenes/house.json"]})"}};
}

class NavigationBakeTest : public EngineTest {};

TEST_F(NavigationBakeTest, PackingBakesTheFloorsOfTheSceneThatAsksForIt) {
    AssetBundle bundle(Pack(HouseFiles()).bytes);
    const NavMeshData* data = bundle.LoadScene("house").Require("Navigation").TryGet<NavMeshData>();
    ASSERT_TRUE(data && data->data);
    const NavMesh& mesh = *data->data;

    // The reach is small sideways, so that a point over a gap isn't matched to floor nearby, and
    // larger in height, where the baked surface may lie a little off.
    const auto standsAt = [&](Vec3 point) { return mesh.Nearest(point, {0.05f, 0.5f, 0.05f}).has_value(); };
    // One point on each side of the wall at z = 0, and one on the mirrored terrace centred on x =
    // 10.
    EXPECT_TRUE(standsAt({-3, 0, -3}) && standsAt({2, 0, 2}) && standsAt({10, 0, 2}));
    EXPECT_FALSE(standsAt({0, 0, 0}));  // Beside the wall, not under the lamp, which is on no such layer.
    EXPECT_TRUE(standsAt({0, 0, 3}));

    std::vector<Vec3> corners;
    // Start and goal lie on opposite sides of the wall, so the path can only lead part of the way.
    EXPECT_EQ(mesh.FindPath(*mesh.Nearest({-3, 0, -3}), {-3, 0, 3}, corners), PathStatus::Partial);
    // Baking the same scene twice has to give the same bytes, or the hash would change without a
    // change of content.
    EXPECT_EQ(Pack(HouseFiles()).hash, Pack(HouseFiles()).hash);
}

TEST_F(NavigationBakeTest, ABundleWithoutFloorsOrWithDamagedDataIsRefused) {
    std::string bare(House);
    // Each call changes the first match that is left, so the first takes the floor and the second
    // the terrace. After both, nothing is on layer 30.
    bare.replace(bare.find("\"layer\": 30"), 11, "\"layer\": 29");
    bare.replace(bare.find("\"layer\": 30"), 11, "\"layer\": 29");
    EXPECT_THROW(Pack(HouseFiles(bare)), ArchiveError);

    ArchiveFiles files = HouseFiles();
    // Baked by hand, so that the mesh can be cut short before the archive is written. The archive
    // itself stays well formed, which is why opening the bundle is outside the `try` and only
    // loading the scene fails.
    BakeNavigation(files, BundleManifest::Read(files));
    files.at("navmesh.bin").resize(files.at("navmesh.bin").size() - 8);
    AssetBundle damaged(WriteArchive(files));
    try {
        damaged.LoadScene("house");
        ADD_FAILURE() << "the damaged mesh was taken";
    } catch (const AssetError& error) {
        EXPECT_THAT(error.what(), HasSubstr("navmesh.bin"));
    }
}

}  // namespace
}  // namespace plinth::tools
