/*
 * Checks the kit's shapes, painter, noise, bundle writer and model cutting by results that can be
 * worked out by hand: volumes, pixels, parsed JSON and texture coordinates. Meshes are judged by
 * VolumeOf, a signed sum that a hole or a flipped face would upset. Models are built from shapes
 * and materials, then read back either from the files of a bundle or as a mesh after cutting. The
 * tests share no state, so each can run alone.
 */
#include "content/kit/BundleWriter.h"
#include "content/kit/Painter.h"
#include "content/kit/Shapes.h"
#include "engine/assets/Json.h"
#include "engine/geometry/Gltf.h"

#include <gmock/gmock.h>

namespace plinth::content {
namespace {

// Adds up the signed volumes of the tetrahedra between the origin and each triangle. On a closed
// mesh the parts outside it cancel, so the sum is the same wherever the mesh stands, and it is
// positive when the faces wind outwards. An empty mesh gives 0.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.Triangles().size(); i += 3) {
        const auto corner = [&](int k) { return mesh.Positions()[mesh.Triangles()[i + k]]; };
        volume += Dot(corner(0), Cross(corner(1) - corner(0), corner(2) - corner(0))) / 6;
    }
    return volume;
}

TEST(Shapes, AreClosedAndFaceOutwards) {
    // The sums behind the expected volumes: the cone is a third of Pi * 1² * 3, the ellipsoid
    // takes half axes, so 4/3 * Pi * 6 = 8 * Pi, and the extruded L has an area of 4 - 1 = 3 and a
    // depth of 2. The mirrored unit box counts 2 because mirroring keeps the original beside its
    // image.
    const std::tuple<const char*, Shape, float> volumes[] = {
        {"box", Box({1, 2, 3}), 6},
        {"rounded", RoundedBox({1, 2, 3}, 0.25, 8), 5.69},
        {"bevelled", BevelledBox({1, 2, 3}, 0.25), 5.33},
        {"cylinder", Cylinder(1, 2, 64), 2 * Pi},
        {"cone", Cone(1, 0, 3, 64), Pi},
        {"ellipsoid", Ellipsoid({1, 2, 3}, 64), 8 * Pi},
        {"tube", Tube({{0, 0, 0}, {0, -2, 0}, {1, -5, 0}}, 0.5, 64), 4.03},
        {"extrusion", Extrusion({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 2), 6},
        {"mirrored", Box(Vec3(1)).Moved({2, 0, 0}).MirroredInX(), 2},
    };
    for (const auto& [name, shape, expected] : volumes) {
        // Away from the origin, a missing or reversed face changes the sum.
        const Mesh mesh = shape.Moved({3, 4, 5}).AsMesh();
        for (std::size_t i = 0; i < mesh.Triangles().size(); i += 3) {
            const auto corner = [&](int k) { return mesh.Positions()[mesh.Triangles()[i + k]]; };
            const Vec3 face = Cross(corner(1) - corner(0), corner(2) - corner(0));
            // The stored normal of a triangle's first corner may lean up to about 26 degrees from
            // the flat face, which leaves room for smooth shading. A triangle without area has no
            // direction to normalize, so it fails here too. The assertion ends the whole test, and
            // later shapes then go unchecked.
            ASSERT_GT(Dot(mesh.Normals()[mesh.Triangles()[i]], glm::normalize(face)), 0.9) << name;
        }
        // One percent of slack covers round shapes, whose 64 flat sides hold slightly less than
        // the true curve.
        EXPECT_NEAR(VolumeOf(mesh), expected, expected / 100) << name;
    }
}

TEST(Painter, SmoothsEdgesWrapsAndKeepsTheHueOfTransparentPixels) {
    const Color green{0, 1, 0};
    // On 8 pixels the rectangle runs from pixel 6 to 9.5, past the right edge. With Repeat it goes
    // on at the left and covers pixel 0 and half of pixel 1.
    const Image image = Painter({8, 8}, green.WithAlpha(0), ImageWrap::Repeat)
                            .Rectangle({{0.75, 0}, {1 + 1.5f / 8, 1}}, green)
                            .ToImage();

    for (auto [x, alpha] : {std::pair{6, 1.f}, {0, 1}, {1, 0.5}, {3, 0}}) {
        EXPECT_NEAR(image.Pixel(x, 4).a, alpha, 0.01) << x;
        // Green must be 1 even where alpha is 0, as at pixel 3; otherwise filtering would bleed
        // another colour into the edges.
        EXPECT_EQ(image.Pixel(x, 4).g, 1) << x;
    }
}

TEST(Noise, TilesAndDependsOnItsSeed) {
    const Noise noise{.seed = 1, .cells = {3, 5}}, other{.seed = 2, .cells = {3, 5}};
    // These points lie 0.0002 apart across the seam at 1, so a pattern that tiles must give nearly
    // equal values. The next pair crosses 0 and so also tries a negative coordinate.
    EXPECT_NEAR(noise(Vec2(0.9999, 0.3)), noise(Vec2(0.0001, 0.3)), 0.01);
    EXPECT_NEAR(noise(Vec2(0.3, -0.0001)), noise(Vec2(0.3, 0.0001)), 0.01);
    EXPECT_NE(noise(Vec2(0.3)), other(Vec2(0.3)));
}

TEST(BundleWriter, WritesAModelWithASubMeshPerMaterialAndRefusesClashes) {
    const Shape box = Box(Vec3(1));
    // Wood is added twice with steel between, to show that parts are gathered by material and not
    // by the order they came in.
    const Model model = Model("wood.json", box).Add("steel.json", box).Add("wood.json", box);
    BundleWriter bundle;
    // AddTemplate returns the key under which the template's JSON lies in Files().
    const Json node = Json::parse(bundle.Files().at(bundle.AddTemplate("park/bench", model)));

    EXPECT_EQ(node["MeshRenderer"],
              Json::parse(R"({"mesh": "park/bench.glb#bench", "materials": ["wood.json", "steel.json"]})"));
    const MeshPtr mesh = ReadGlb(bundle.Files().at("park/bench.glb")).at(0);
    // Sub-mesh 0 is wood with two boxes and sub-mesh 1 is steel with one, in the order of the
    // materials above.
    EXPECT_EQ(mesh->Triangles(0).size(), 2 * mesh->Triangles(1).size());
    EXPECT_THROW(bundle.AddTemplate("park/bench", model), std::invalid_argument);
}

// A slab across three squares and a box within one: closed as before, each piece within its square, and every
// piece with its material and its texture where it was.
TEST(Model, CutIntoSquaresKeepsItsVolumeAndTexture) {
    // The slab spans x from -4 to 6 and z from 0.5 to 3.5, so squares of side 4 cut it at x = 0
    // and x = 4 and nowhere along z.
    const Shape slab = Box({10, 1, 3}).Moved({1, 0, 2}).WithTiledUvs(1);
    Model model("stone.json", slab);
    model.Add("wood.json", Box(Vec3(1)).Moved({1, 0, 1})).InSquares(4);

    EXPECT_THAT(model.Materials(), testing::ElementsAre("stone.json", "stone.json", "stone.json", "wood.json"));
    const MeshPtr mesh = model.ToMesh();
    // 10 * 1 * 3 for the slab plus 1 for the box. They overlap in space, but each closed body
    // counts in full.
    EXPECT_NEAR(VolumeOf(*mesh), 31, 0.01);
    for (std::size_t part = 0; part < 4; ++part) {
        const Bounds& bounds = mesh->SubMeshes()[part].bounds;
        // A piece may end exactly on a square's border, which belongs to the next square. For the
        // piece from -4 to 0 the small step back gives floor(-0.0001) = -1, the same square as its
        // start.
        EXPECT_LE(std::floor(bounds.max.x / 4 - 1e-4f), std::floor(bounds.min.x / 4)) << part;
        EXPECT_LE(std::floor(bounds.max.z / 4 - 1e-4f), std::floor(bounds.min.z / 4)) << part;
    }
    // A corner made by the cut at x = 4 takes the texture and shading from between the edge's ends.
    const auto uvAt = [](const Mesh& of, Vec3 point) {
        // Several faces meet at a corner, each with its own texture coordinates, so the upward
        // normal picks the vertex of the top face.
        for (std::size_t vertex = 0; vertex < of.VertexCount(); ++vertex)
            if (Distance(of.Positions()[vertex], point) < 1e-4f && of.Normals()[vertex].y > 0.9f)
                return std::optional(of.Uvs()[vertex]);
        return std::optional<Vec2>();
    };
    const Mesh& whole = slab.AsMesh();
    const std::optional<Vec2> from = uvAt(whole, {-4, 1, 0.5f}), to = uvAt(whole, {6, 1, 0.5f});
    const std::optional<Vec2> cut = uvAt(*mesh, {4, 1, 0.5f});
    // Guards the dereferences below, since uvAt returns nothing when no vertex lies at the point.
    ASSERT_TRUE(from && to && cut);
    // The cut at x = 4 lies 8 of 10 units along the edge from -4 to 6, hence 0.8.
    EXPECT_NEAR(Distance(*cut, Lerp(*from, *to, 0.8f)), 0, 1e-4f);
}

}  // namespace
}  // namespace plinth::content
