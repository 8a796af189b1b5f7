/*
 * Builds the town that the render benchmarks draw, entirely in code. The constructor lays the
 * ground and its paints, then the towers, then the random surroundings, and last the camera, sky
 * and sun. Everything visible goes through `Place`, which makes one scene object for each part,
 * while `Painted` and `Sheet` turn small functions of (u, v) into textures and meshes. After that
 * only `Orbit` changes anything, by moving the camera.
 */
#include "bench/engine/ModelTown.h"

#include "engine/geometry/Primitives.h"
#include "engine/render/DecalProjector.h"

#include <random>

namespace plinth {
namespace {

enum Layer { Default = 0, Surroundings = 9, Outlined = 11, Trees = 13, Towers = 14, Land = 16 };

// 12 towers of 3 by 25 units make the 900 units.
constexpr int TowerCount = 12, Lines = 3, Floors = 25;
const Vec3 UnitSize{12, 2.9f, 12};
constexpr float SiteSide = 280;
constexpr int PaintLayers = 7;

MaterialPtr Plain(std::uint32_t rgb) {
    const auto material = std::make_shared<Material>();
    material->SetColor(Color::Hex(rgb));
    return material;
}

// Returns the renderer so that a caller can go on to change the object, as the paints do with
// their scale.
MeshRenderer& Place(MeshPtr mesh, MaterialPtr material, Layer layer, Vec3 position,
                    ShadowMode shadows = ShadowMode::On) {
    SceneObject& object = SceneObject::Create("Part");
    object.SetLayer(layer);
    object.SetPosition(position);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>(mesh, material);
    renderer.shadowMode = shadows;
    return renderer;
}

template <class Shade>
TexturePtr Painted(int side, PixelFormat format, Shade shade) {
    Image image(side, side, format);
    for (int y = 0; y < side; ++y) {
        // Shades see x / side, which starts at 0 and stops one pixel short of 1.
        for (int x = 0; x < side; ++x)
            image.SetPixel(x, y, shade(Vec2(x, y) / float(side)));
    }
    return std::make_shared<Texture>(std::move(image));
}

/// A sheet of `cells` by `cells` quads, shaped by a function of (u, v).
template <class Shape>
MeshPtr Sheet(std::uint32_t cells, Shape shape) {
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    Indices triangles;
    // Neighbouring quads share vertices, so a side has one more vertex than it has cells: 96 cells
    // give 97 × 97 vertices and 18,432 triangles.
    for (std::uint32_t y = 0, row = cells + 1; y <= cells; ++y) {
        for (std::uint32_t x = 0; x <= cells; ++x) {
            positions.push_back(shape(uvs.emplace_back(Vec2(x, y) / float(cells))));
            // The last row and column only close the quads before them. A quad started there would
            // index past the end of the grid.
            if (const std::uint32_t i = y * row + x; x < cells && y < cells)
                triangles.insert(triangles.end(), {i, i + row, i + row + 1, i, i + row + 1, i + 1});
        }
    }
    return std::make_shared<Mesh>(positions, triangles, uvs);
}

void AddGround() {
    const MaterialPtr land = Plain(0xFFFFFF);
    // 20 blocks over 1600 units are 80 units each, with a darker strip 9.6 wide along two of their
    // sides.
    land->SetTexture(property::BaseMap, Painted(1024, PixelFormat::RGBA8, [](Vec2 uv) {
                         const Vec2 block = glm::fract(uv * 20.f);
                         return Color::Hex(std::min(block.x, block.y) < 0.12f ? 0xB9BCC2 : 0xDDDDD8);
                     }));
    land->state.blend = Blend::Alpha;
    // Below the 2960 to 2966 of the paints that lie on this ground.
    land->queue = 2953;
    // Centres the sheet on the origin, from -800 to 800, with waves 0.4 high.
    const auto hills = [](Vec2 uv) { return FromXZ((uv - 0.5f) * 1600.f, 0.4f * std::sin(uv.x * 30)); };
    Place(Sheet(96, hills), land, Land, {}, ShadowMode::Off);

    DecalProjector& projector = SceneObject::Create("Projector").AddComponent<DecalProjector>();
    projector.Object().SetLocalScale(Vec3(SiteSide));
    // One mesh serves all seven paints, each of which is placed at the scale of the projector.
    const MeshPtr site = projector.Project();
    // The smaller of two waves, so the mask is 0 along both sets of lines and rises between them.
    const TexturePtr mask = Painted(1024, PixelFormat::R8, [](Vec2 uv) {
        return Color{std::min(std::abs(std::sin(uv.x * 12 + std::sin(uv.y * 9))), std::abs(std::sin(uv.y * 9))) * 2.5f};
    });

    const std::uint32_t paints[PaintLayers] = {0x8D9199, 0x8D9199, 0xF0F0EC, 0xD9CDB8, 0xD9CDB8, 0xC9906E, 0x8DB863};
    for (int i = 0; i < PaintLayers; ++i) {
        const MaterialPtr paint = Plain(paints[i]);
        paint->SetTransparent(true);
        paint->queue = 2960 + i;
        paint->SetKeyword("_USEMASK", true);
        paint->SetTexture("_MaskMap", mask);
        // Each paint takes a band of the mask that runs 0.04 into the next: paint 2 covers 0.2 to
        // 0.34 and paint 3 starts at 0.3. The first and last bands reach beyond 0 and 1, so that
        // no mask value is left without paint.
        paint->SetVector("_MaskRange", {i == 0 ? -1 : 0.1f * float(i),
                                        i == PaintLayers - 1 ? 2 : 0.1f * float(i + 1) + 0.04f, 0.04f, 0});
        Place(site, paint, Default, {}, ShadowMode::Off).Object().SetLocalScale(Vec3(SiteSide));
    }
}

void AddTower(Vec3 foot, const TexturePtr& facade, const TexturePtr& lights) {
    const auto tower = std::make_shared<Mesh>(BoxMesh(UnitSize * Vec3(Lines, Floors, 1) + Vec3(0, 0.5f, 0)));
    const auto unseen = std::make_shared<Material>();
    // Neither colour nor depth is written, so the box never shows or hides the units inside it. It
    // stands in for the whole tower twice: on the outlined layer, and as the one caster of its
    // shadow, since the 75 units cast none.
    unseen->state.colorWrite = unseen->state.depthWrite = false;
    const Vec3 middle = foot + axis::Up * UnitSize.y * (Floors / 2.f);
    Place(tower, unseen, Outlined, middle, ShadowMode::Off);
    Place(tower, unseen, Default, middle, ShadowMode::ShadowsOnly);
    Place(std::make_shared<Mesh>(BoxMesh({UnitSize.x * Lines, 0.2f, UnitSize.z})), Plain(0xF2F2F0), Towers,
          foot + axis::Up * (UnitSize.y * Floors + 0.3f), ShadowMode::Off);

    for (int line = 0; line < Lines; ++line) {
        for (int floor = 0; floor < Floors; ++floor) {
            const MaterialPtr material = Plain(std::array{0xFFF1E4u, 0xFFFFFFu, 0xE4F4F2u}[line]);
            // Material and mesh are made anew for each unit, and only the two textures are shared.
            // Sharing more would make the scene cheaper to draw than it is meant to be.
            material->SetTexture(property::BaseMap, facade);
            material->SetTextureScale(property::BaseMap, {3, 1});
            material->SetTexture("_EmissionMap", lights);
            const Vec3 cell(float(line) - (Lines - 1) / 2.f, float(floor) + 0.5f, 0);
            Place(std::make_shared<Mesh>(BoxMesh(UnitSize)), material, Towers, foot + cell * UnitSize, ShadowMode::Off);
        }
    }
}

void AddTowers() {
    // Facade and lights use the same test, so the glow falls exactly on the windows.
    const auto isWindow = [](Vec2 uv) { return Rect{{0.12f, 0.3f}, {0.88f, 0.8f}}.Contains(uv); };
    const TexturePtr facade =
        Painted(128, PixelFormat::RGBA8, [&](Vec2 uv) { return Color::Hex(isWindow(uv) ? 0x8FA9C0 : 0xFFFFFF); });
    const TexturePtr lights =
        Painted(128, PixelFormat::RGBA8, [&](Vec2 uv) { return Color::Hex(isWindow(uv) ? 0xFFD890 : 0); });
    // Three columns 62 apart and four rows 64 apart, both centred: tower 0 stands at (-62, 0, -96)
    // and tower 11 at (62, 0, 96).
    for (int i = 0; i < TowerCount; ++i)
        AddTower({float(i % 3 - 1) * 62, 0, (float(i / 3) - 1.5f) * 64}, facade, lights);
}

void AddSurroundings() {
    // A fixed seed, so that each run draws the same town.
    std::mt19937 random(1);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };

    const MaterialPtr grey = Plain(0xE6E8EB);
    // Counts only the buildings that were placed. Feet in the square of 155 to each side of the
    // middle are thrown away and drawn again: (100, -150) is refused, (100, -200) is kept.
    for (int placed = 0; placed < 800;) {
        const Vec3 foot(between(-480, 480), 0, between(-480, 480));
        if (std::max(std::abs(foot.x), std::abs(foot.z)) < SiteSide / 2 + 15)
            continue;
        const Vec3 size(between(10, 24), between(6, 30), between(10, 24));
        // Sinks the foot 1 below zero, deeper than the waves of the ground, so that no gap shows
        // under a building.
        Place(std::make_shared<Mesh>(BoxMesh(size)), grey, Surroundings, foot + axis::Up * (size.y / 2 - 1));
        ++placed;
    }

    const MaterialPtr leaves = Plain(0x6FA850);
    // Turns a vector of length 2.6 through all directions, which closes the sheet into a ball.
    const MeshPtr crown = Sheet(8, [](Vec2 uv) { return Euler(90 - 180 * uv.y, -360 * uv.x, 0) * Vec3(0, 0, 2.6f); });
    for (int i = 0; i < 600; ++i)
        Place(crown, leaves, Trees, {between(-135, 135), 4, between(-135, 135)});
}

}  // namespace

ModelTown::ModelTown() {
    AddGround();
    AddTowers();
    AddSurroundings();

    camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera->lens.fieldOfView = 27;
    camera->postProcessing = true;
    // Works through `camera`, which must be set by now.
    Orbit(30);

    sky = SceneObject::Create("Sky").AddComponent<Sky>();
    sky->sun = SceneObject::Create("Sun").AddComponent<Light>();
    sky->sun->type = LightType::Directional;
}

void ModelTown::Orbit(float yaw, float pitch, float distance) {
    SceneObject& object = camera->Object();
    // The turn comes first, because `Forward` is read from it to step back from a point 30 above
    // the middle.
    object.SetEulerAngles({pitch, yaw, 0});
    object.SetPosition(axis::Up * 30.f - object.Forward() * distance);
}

}  // namespace plinth
