#include "sample/programs/bake/Terrain.h"

#include "content/kit/BundleWriter.h"
#include "engine/assets/Json.h"
#include "sample/pictures/Maps.h"

namespace plinth::sample {
namespace {

constexpr const char* MeshChildName = "EXPORT_NORVALE_MAP_2D_NORVALE";
constexpr int CellsAcross = 60;

/// A square of land around the origin, with u to the east and v to the north.
struct Tile {
    std::string suffix;
    float radius;
    int cells;
    int pictureWidth;
    /// Within this radius it lies under a finer tile, and dips by `dip` so as not to show through.
    float coveredRadius = 0;
    float dip = 0;
};

/// The viewer's ground is in centimetres and turned half way round.
Vec3 ToGroundSpace(Vec2 point, float height) {
    return FromXZ(-point, height) * 100.f;
}

Mesh TileMesh(const Town& town, const Tile& tile) {
    const std::uint32_t stride = tile.cells + 1;
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    Indices triangles;
    for (int row = 0; row <= tile.cells; ++row) {
        for (int column = 0; column <= tile.cells; ++column) {
            const Vec2 uv = Vec2(column, row) / float(tile.cells), point = (2.f * uv - 1.f) * tile.radius;
            const bool covered = std::max(std::abs(point.x), std::abs(point.y)) < tile.coveredRadius + 1;
            const std::uint32_t at = positions.size();
            positions.push_back(ToGroundSpace(point, town.Height(point) - (covered ? tile.dip : 0)));
            uvs.push_back(uv);
            if (row < tile.cells && column < tile.cells)
                triangles.insert(triangles.end(), {at, at + stride, at + 1, at + 1, at + stride, at + stride + 1});
        }
    }
    return {std::move(positions), std::move(triangles), std::move(uvs)};
}

std::string AddTile(content::BundleWriter& bundle, const Complex& complex, const Tile& tile) {
    const std::string name = fmt::format("{}{}", complex.id, tile.suffix);
    const std::string picture = bundle.AddImage(name + ".jpg", DrawMap(complex, tile.radius, tile.pictureWidth));
    const std::string texture = bundle.AddJson("textures/" + name + ".json", {{"image", picture}, {"repeat", false}});
    const Json material{{"name", "Terrain" + name}, {"properties", {{"_BaseMap", texture}}}};
    const Json renderer{{"mesh", bundle.AddMesh(name, TileMesh(complex.town, tile))},
                        {"materials", Json::array({bundle.AddJson("materials/" + name + ".json", material)})}};
    const Json child{{"name", MeshChildName}, {"MeshRenderer", renderer}};
    return bundle.AddJson(name + ".json", {{"name", name}, {"children", Json::array({child})}});
}

}  // namespace

tools::PackedBundle PackTerrain(const Complex& complex) {
    // Each is three times as wide as the last, so the edge of a tile falls on grid lines of the next.
    const float own = complex.town.innerRadius, near = 3 * own, far = 3 * near;
    std::vector<Tile> tiles{{"", own, CellsAcross, 2048}};
    if (complex.terrain == TerrainTiles::All) {
        tiles.push_back({"x9", near, CellsAcross, 2048, own, 0.3f});
        tiles.push_back({"x8", far, CellsAcross * 3 / 2, 256, near, 3});
    }

    content::BundleWriter bundle;
    BundleManifest manifest;
    for (const Tile& tile : tiles)
        manifest.objects.push_back(AddTile(bundle, complex, tile));
    return tools::Pack(bundle.Files(), manifest);
}

}  // namespace plinth::sample
