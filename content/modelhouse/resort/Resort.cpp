/*
 * Builds a seaside resort out of simple solids and writes it through a BundleWriter as materials,
 * meshes, two pictures and two scene templates. Materials go first, because models refer to them
 * by the strings that the writer hands back; shapes then become models, and models become JSON
 * nodes nested under one root. Window bands, viewpoints, lights and cameras are referred to by
 * path strings spelled by hand, so a node's name and nesting must agree with them. JSON nodes are
 * values, so a child has to be finished before it is put into its parent, and the layer is stamped
 * on the whole tree just before it is written. Variation comes from Scatter with one fixed seed.
 */
#include "content/modelhouse/resort/Resort.h"

#include "content/kit/Noise.h"
#include "content/kit/Painter.h"
#include "content/kit/Shapes.h"
#include "engine/assets/Json.h"

#include <cmath>
#include <numbers>

namespace plinth::content::modelhouse {
namespace {

// Metres, with x to the east, z to the north and the harbour to the south.
constexpr int ResortLayer = 19;
// The z of the shoreline. The ground slab starts here, and the harbour and the beach are measured
// from it, so the three move together when it changes.
constexpr float SeaEdge = -112;
// Shared by every Scatter call here. Each use passes a number of its own as the third argument,
// such as 5 for a tree's turn and 6 for its size, so that two properties of one item do not follow
// each other. A new use should take a number that is still free.
constexpr std::uint32_t Seed = 41;

constexpr Color Paving = Color::Hex(0xE9E3D6), Lawn = Color::Hex(0x86B25E), DeepLawn = Color::Hex(0x6E9C4C);
constexpr Color Sand = Color::Hex(0xE8D9B0), Road = Color::Hex(0x9C9A96), Facade = Color::Hex(0xF4F1EA);
constexpr Color WarmFacade = Color::Hex(0xE8DCC8), Roof = Color::Hex(0xC9C4BA), Timber = Color::Hex(0xA77B52);
constexpr Color Stone = Color::Hex(0xBFB29A), Canvas_ = Color::Hex(0xF7F3EA), Green = Color::Hex(0x9CCB6A);
constexpr Color Slide = Color::Hex(0xF29A3A), Tile = Color::Hex(0x9FD3E0), Frame = Color::Hex(0x5B616B);

// Scales the brightness and then puts the old alpha back, so that a darker tint does not also
// become more transparent.
constexpr Color Shade(Color color, float k) {
    return (color * k).WithAlpha(color.a);
}

// The strings that AddJson returned for the materials, which the models use to name them. The
// window materials are indexed by group: 0 and 1 are the north and south towers, 2 the condominium
// and 3 the terraces.
struct Materials {
    std::string facade, plain, glass, water, pool, bark, leaf, lawn;
    std::string windows[4];
};

Materials WriteMaterials(BundleWriter& bundle) {
    // The extra keys are merged at the top level, beside "shader" and "properties", and not into
    // the properties.
    const auto lit = [&](const std::string& name, Json properties, Json extra = Json::object()) {
        Json material = {{"shader", "lit"}, {"properties", std::move(properties)}};
        material.update(extra);
        return bundle.AddJson("resort/materials/" + name + ".json", material);
    };
    Materials m;
    // The base colour is white here, as for the ground, lawn and leaves, because those shapes
    // bring their colours with them through Tinted. Glass, water and window shapes are left
    // untinted and take their colour from the material instead.
    m.facade = lit("Resort_Facade", {{"_BaseColor", "#FFFFFF"}, {"_Smoothness", 0.35}});
    m.plain = lit("Resort_Ground", {{"_BaseColor", "#FFFFFF"}, {"_Smoothness", 0.15}});
    m.lawn = lit("Resort_Lawn", {{"_BaseColor", "#FFFFFF"}, {"_Smoothness", 0.05}});
    m.glass = lit("Resort_Glass", {{"_BaseColor", "#9CC3D8B0"}, {"_SpecColor", "#FFFFFF"}, {"_Smoothness", 0.95}},
                  {{"transparent", true}, {"keywords", {"_SPECULAR", "_ALPHAPREMULTIPLY_ON"}}});
    // Water is tinted as glass is, so that the pools and the harbour stay deep blue at night and when dimmed.
    const auto water = [&](const std::string& name, const char* deep, const char* shallow) {
        return bundle.AddJson("resort/materials/" + name + ".json",
                              {{"shader", "water"},
                               {"properties", {{"_ColorDeep", deep}, {"_ColorShallow", shallow}}},
                               {"keywords", {"_ALPHAPREMULTIPLY_ON"}}});
    };
    m.water = water("Resort_Sea", "#1D5F8C", "#7CC6D6");
    m.pool = water("Resort_Pool", "#1E9CC4", "#9BE3EE");
    m.bark = lit("Tree_Bark", {{"_BaseColor", "#6E5036"}});
    m.leaf = bundle.AddJson(
        "resort/materials/Tree_Leaf.json",
        {{"shader", "foliage"}, {"properties", {{"_BaseColor", "#FFFFFF"}, {"_SecondColor", "#D8E8C0"}}}});
    // The order has to match the group numbers that AddResort uses for its windows. Group 1, for
    // example, gives "ZZ_TowerSouth_Window_B". Each group has a material of its own, so one
    // building's windows can be changed without the others.
    const char* owners[4] = {"Tower", "TowerSouth", "Condo", "Terrace"};
    for (int group = 0; group < 4; ++group)
        m.windows[group] = lit(
            fmt::format("ZZ_{}_Window_{}", owners[group], char('A' + group)),
            {{"_BaseColor", "#6F8CA0"}, {"_EmissionColor", "#FFD58A"}, {"_SpecColor", "#FFFFFF"}, {"_Smoothness", 0.9}},
            {{"keywords", {"_SPECULAR"}}});
    return m;
}

// The "children" key is left out when there are none. Callers either push to the key later, which
// creates the array, or assign an array first where the list should exist from the start.
Json Node(const std::string& name, Vec3 position = {}, Json children = Json::array()) {
    Json node = {{"name", name}, {"position", {position.x, position.y, position.z}}};
    if (!children.empty())
        node["children"] = std::move(children);
    return node;
}

// The name serves both as the node's name and as the mesh's file name, so it must be unique among
// the drawn models: two with the same name would claim the same mesh path.
Json Drawn(BundleWriter& bundle, const std::string& name, const Model& model, Vec3 position = {}) {
    Json node = bundle.AddModel("resort/meshes/" + name, model);
    node["name"] = name;
    node["position"] = {position.x, position.y, position.z};
    return node;
}

/// A slab tower: storeys of facade with a band of window glass between, drawn by the window material.
struct Building {
    // Kept apart because they are drawn with different materials, and the windows as a node of
    // their own. Whoever moves one must move the other by the same amount.
    Shape body, windows;
};

// The footprint's y is the depth along z. Upward faces take the roof colour; on the walls, the
// lowest 30% of each storey keeps the facade colour and the rest is 8% darker.
Building Tower(Vec2 footprint, float height, float storey, Color facade) {
    Building b;
    b.body = Box({footprint.x, height, footprint.y}).Tinted([&](Vec3 point, Vec3 normal) {
        if (normal.y > 0.5f)
            return Roof;
        return Repeat(point.y / storey, 1) < 0.3f ? facade : Shade(facade, 0.92f);
    });
    // The cap overhangs the walls by 2% of the width on each side and adds 1.2 m, so the real top
    // of a tower is its height plus 1.2. Whatever stands on a roof has to count that in.
    b.body += Box({footprint.x * 1.04f, 1.2f, footprint.y * 1.04f}).Moved({0, height, 0}).Tinted(Roof);
    // Window bands stand a hand's width proud of the facade on all four sides.
    for (float y = storey * 0.35f; y + storey * 0.5f < height; y += storey) {
        const float band = storey * 0.55f;
        // Each band is a whole box running through the tower, 0.15 m larger on every side. The
        // body hides the inside, so only a strip around the facade is seen.
        b.windows += Box({footprint.x + 0.3f, band, footprint.y + 0.3f}).Moved({0, y, 0});
    }
    return b;
}

/// A tree of the resort: a trunk and a crown, one sub-mesh each.
Model TreeModel(const Materials& m, bool palm) {
    // The trunk and the crown take separate materials, since bark is a lit surface and the leaves
    // use the foliage shader.
    Model tree(m.bark, Cylinder(palm ? 0.35f : 0.45f, palm ? 9 : 4, 6).Tinted(Color::Hex(0x7A5A3C)));
    const Shape crown =
        palm ? Ellipsoid({3.4f, 1.2f, 3.4f}, 8).Moved({0, 9.2f, 0}) : Ellipsoid({3, 3.6f, 3}, 8).Moved({0, 6.4f, 0});
    tree.Add(m.leaf, crown.Tinted([palm](Vec3 point, Vec3) {
        const float shade = Clamp(point.y / (palm ? 10.f : 10.f), 0.f, 1.f);
        return Lerp(palm ? Color::Hex(0x3F7D3A) : Color::Hex(0x3C7A35),
                    palm ? Color::Hex(0x79B356) : Color::Hex(0x86BE5A), shade);
    }));
    return tree;
}

// Gives pitch, yaw and roll in degrees for looking from one point to another. Pitch is positive
// when looking down, yaw is measured from north towards east, and roll stays 0. From (0, 1, -1) to
// the origin gives (45, 0, 0). The two points must differ, or there is no direction to normalise.
Vec3 Euler(Vec3 from, Vec3 to) {
    const Vec3 d = Normalized(to - from);
    constexpr float Degrees = 180 / std::numbers::pi_v<float>;
    return {std::asin(-d.y) * Degrees, std::atan2(d.x, d.z) * Degrees, 0};
}

// The node's name, such as "4_Golf", is spelled again in the list of camera paths in AddResort, so
// the two formats must change together.
Json Viewpoint(int area, const char* name, Vec3 target, Vec3 from) {
    Json node = Node(fmt::format("{}_{}", area, name), from);
    const Vec3 angles = Euler(from, target);
    node["rotation"] = {angles.x, angles.y, angles.z};
    return node;
}

/// What one sees from the tower's roof at the end of an area view, as a portrait of the screen's shape: the harbour
/// under a late sky beyond the lounge's glass, or beyond the pool's brim.
Image RooftopPicture(bool pool) {
    // Positions in the picture are fractions of its size with y upwards, whatever the pixel count.
    // Later shapes cover earlier ones, so the order runs from the sky to the foreground.
    constexpr IVec2 Pixels{1080, 1920};
    Painter picture(Pixels, LinearGradient({0, 1}, Color::Hex(0x6FA8DC), {0, 0.45f}, Color::Hex(0xF6D7B0)));
    // The height is corrected by the picture's proportions so that the sun comes out round: 0.05
    // of 1080 is 54 pixels across, and 0.028125 of 1920 is 54 pixels up.
    picture.Ellipse({0.72f, 0.58f}, {0.05f, 0.05f * float(Pixels.x) / float(Pixels.y)}, Color::Hex(0xFFF4DC));
    picture.Rectangle({{0, 0}, {1, 0.45f}},
                      LinearGradient({0, 0.45f}, Color::Hex(0x5E9CC0), {0, 0}, Color::Hex(0x1F4E73)));
    // Glints on the harbour. With Scatter between 0 and 1 they lie from 0.05 to 0.43, below the
    // horizon at 0.45.
    for (int i = 0; i < 18; ++i) {
        const float y = 0.05f + 0.38f * Scatter(Seed, i, 13), x = Scatter(Seed, i, 14);
        picture.Rectangle({{x, y}, {x + 0.06f + 0.1f * Scatter(Seed, i, 15), y + 0.003f}},
                          Color::Hex(0xFFFFFF).WithAlpha(0.25f));
    }
    picture.Polygon({{0, 0.44f}, {0.18f, 0.5f}, {0.36f, 0.455f}, {0.36f, 0.44f}}, Color::Hex(0x557A5A));
    // Both foregrounds are painted over the harbour that is already there. The pool covers it up
    // to 0.3, with a bright brim straddling that edge; the lounge covers it up to 0.2 and leaves
    // the rest to be seen between the uprights.
    if (pool) {
        picture.Rectangle({{0, 0}, {1, 0.3f}},
                          LinearGradient({0, 0.3f}, Color::Hex(0x49C3DE), {0, 0}, Color::Hex(0x1B8DB5)));
        picture.Rectangle({{0, 0.295f}, {1, 0.305f}}, Color::Hex(0xDDF3F7));
        for (int i = 0; i < 8; ++i)
            picture.Ellipse({0.1f + 0.11f * float(i), 0.12f + 0.12f * Scatter(Seed, i, 16)}, {0.05f, 0.004f},
                            Color::Hex(0xFFFFFF).WithAlpha(0.35f));
    } else {
        picture.Rectangle({{0, 0}, {1, 0.2f}}, Color::Hex(0x3A332E));
        for (const float x : {0.f, 0.33f, 0.66f, 0.995f})
            picture.Rectangle({{x, 0.2f}, {x + 0.008f, 1}}, Color::Hex(0x2A2A2E).WithAlpha(0.85f));
        picture.Rectangle({{0, 0.2f}, {1, 0.24f}}, Color::Hex(0xFFFFFF).WithAlpha(0.18f));
        for (const float x : {0.2f, 0.5f, 0.8f}) {
            picture.Rectangle({{x - 0.09f, 0.06f}, {x + 0.09f, 0.12f}}, Color::Hex(0xE9DFD0), 0.01f);
            picture.Circle({x, 0.14f}, 0.025f, Color::Hex(0xD9A441));
        }
    }
    return picture.ToImage();
}

// Stamps the node and everything below it, going down through "children". It must run once the
// tree is complete, because nodes added later would stay without the layer.
void SetLayer(Json& node) {
    node["layer"] = ResortLayer;
    if (node.contains("children"))
        for (Json& child : node["children"])
            SetLayer(child);
}

}  // namespace

// Writes the resort and the islands as two separate templates. Each area is built around its own
// origin and placed by its node's position, so coordinates inside a block are relative to that
// area and not to the site.
void AddResort(BundleWriter& bundle) {
    const Materials m = WriteMaterials(bundle);
    Json areas = Json::array(), windows = Json::array();

    // The ground: the harbour, a beach, lawns, paths and the entrance road.
    Shape ground = BoxBetween({-210, -3, SeaEdge}, {210, 0, 160}).Tinted(Paving);
    // Lawns are a shape apart because they have their own material. The tops differ, with paving
    // at 0, road at 0.2, lawn at 0.3 and sand at 0.4, so where slabs overlap the higher one shows
    // and no two surfaces flicker in the same plane.
    Shape lawns = BoxBetween({-205, 0, 100}, {205, 0.3f, 158}).Tinted(DeepLawn);
    lawns += BoxBetween({-200, 0, -40}, {-20, 0.3f, 20}).Tinted(Lawn);
    lawns += BoxBetween({100, 0, -95}, {205, 0.3f, 0}).Tinted(Lawn);
    lawns += BoxBetween({-205, 0, 20}, {-175, 0.3f, 100}).Tinted(Lawn);
    Shape paths = BoxBetween({-210, 0, -6}, {210, 0.2f, 4}).Tinted(Road);
    paths += BoxBetween({-96, 0, -110}, {-88, 0.2f, 160}).Tinted(Road);
    paths += BoxBetween({-210, 0, -108}, {210, 0.4f, SeaEdge + 12}).Tinted(Sand);
    Model groundModel(m.plain, ground + paths);
    groundModel.Add(m.lawn, lawns);
    Json groundNode = Drawn(bundle, "Ground", groundModel);
    // The water reaches one metre in under the edge of the ground slab, which leaves no gap at the
    // shore. Its top lies 0.4 m below the paving, and the slab goes down to -3, deeper than the
    // water's floor at -2.5, so the quay wall is closed.
    Json sea = Drawn(bundle, "Harbour", Model(m.water, BoxBetween({-420, -2.5f, -460}, {420, -0.4f, SeaEdge + 1})));

    // 0: the twin towers; 2 and 3 stand on their roofs with renderers of their own.
    Json towers = Node("Tower", {-50, 0, 50});
    {
        // Name, place relative to the "Tower" node, height, and the window material's group.
        const std::tuple<const char*, Vec2, float, int> blocks[] = {{"Tower_North", {-16, 14}, 138, 0},
                                                                    {"Tower_South", {20, -12}, 118, 1}};
        for (const auto& [name, at, height, group] : blocks) {
            const Building b = Tower({26, 22}, height, 3.4f, Facade);
            Json tower = Drawn(bundle, name, Model(m.facade, b.body), {at.x, 0, at.y});
            Json glass = Drawn(bundle, std::string(name) + "_Windows", Model(m.windows[group], b.windows));
            // This is the path from the resort's root to the glass node, which hangs under its own
            // tower, as in "Tower/Tower_North/Tower_North_Windows". Renaming or moving either node
            // breaks it.
            windows.push_back(fmt::format("Offset/Corvanta_Resort_Type/Tower/{}/{}_Windows", name, name));
            tower["children"] = Json::array({glass});
            towers["children"].push_back(tower);
        }
        Json podium = Drawn(bundle, "Tower_Podium",
                            Model(m.facade, BoxBetween({-34, 0, -28}, {40, 9, 30}).Tinted(WarmFacade))
                                .Add(m.glass, BoxBetween({-34.3f, 1, -28.3f}, {40.3f, 7.5f, -20})));
        towers["children"].push_back(podium);
    }
    // Stands on the north tower, but its place is written out in site coordinates because it is
    // not a child of that tower: x is -50 - 16 = -66, z is 50 + 14 = 64, and y is 138 plus the
    // cap's 1.2. Moving or raising the tower means changing these too.
    Json skyLounge = Drawn(bundle, "SkyLounge",
                           Model(m.glass, BoxBetween({-11, 0, -9}, {11, 5, 9}))
                               .Add(m.facade, BoxBetween({-12, 5, -10}, {12, 5.8f, 10}).Tinted(Roof)),
                           {-66, 139.2f, 64});
    // Likewise on the south tower: -50 + 20 = -30, 50 - 12 = 38 and 118 + 1.2 = 119.2.
    Json infinityPool = Drawn(bundle, "InfinityPool",
                              Model(m.pool, BoxBetween({-11, 0, -9}, {11, 0.9f, 9}))
                                  .Add(m.facade, BoxBetween({-12.5f, -0.2f, -10.5f}, {12.5f, 0.6f, -9}).Tinted(Tile) +
                                                     BoxBetween({-12.5f, -0.2f, 9}, {12.5f, 0.6f, 10.5f}).Tinted(Tile)),
                              {-30, 119.2f, 38});

    // 1: terraces stepping down towards the sea, a garden on every step.
    Json terrace = Node("Terrace", {55, 0, 70});
    {
        Shape steps, gardens, glass;
        for (int i = 0; i < 5; ++i) {
            const float depth = 46 - i * 8, height = 6 + i * 5.5f;
            steps +=
                BoxBetween({-30, 0, -depth / 2 + i * 4}, {30, height, depth / 2}).Tinted(i % 2 ? WarmFacade : Facade);
            // The front edge goes back 8 m with each step, to z -23, -15, -7 and so on, while the
            // step rises by 5.5 m. The garden takes the first 3.5 m behind that edge.
            gardens += BoxBetween({-29, height, -depth / 2 + i * 4}, {29, height + 0.6f, -depth / 2 + i * 4 + 3.5f})
                           .Tinted(Green);
            // A thin strip standing 0.2 m in front of the step's face. The second step's strip
            // starts at 11.5 - 4.5 = 7 m, just clear of the first garden's top at 6.6 m.
            glass +=
                BoxBetween({-29.5f, height - 4.5f, -depth / 2 + i * 4 - 0.2f}, {29.5f, height - 1, -depth / 2 + i * 4});
        }
        terrace["children"] =
            Json::array({Drawn(bundle, "Terrace_Block", Model(m.facade, steps).Add(m.lawn, gardens))});
        terrace["children"].push_back(Drawn(bundle, "Terrace_Windows", Model(m.windows[3], glass)));
        windows.push_back("Offset/Corvanta_Resort_Type/Terrace/Terrace_Windows");
    }

    // 4: a driving range with a putting green, bunkers and a net.
    Json golf = Node("Golf", {150, 0, 110});
    {
        Shape turf = BoxBetween({-45, 0.3f, -36}, {45, 0.6f, 36}).Tinted(Color::Hex(0x7DBB55));
        turf += Cylinder(14, 0.35f, 24).Moved({18, 0.6f, 8}).Tinted(Color::Hex(0x9AD36A));
        Shape bunkers = Ellipsoid({6, 0.4f, 4}, 12).Moved({-4, 0.5f, 16}).Tinted(Sand) +
                        Ellipsoid({5, 0.4f, 3.5f}, 12).Moved({30, 0.5f, -8}).Tinted(Sand);
        Shape posts;
        for (const float x : {-45.f, -15.f, 15.f, 45.f})
            posts += Cylinder(0.4f, 14, 6).Moved({x, 0, 36}).Tinted(Frame);
        posts += Cylinder(0.12f, 5, 4).Moved({18, 0.6f, 8}).Tinted(Color::Hex(0xFFFFFF));
        // The flag is 2.2 m wide and centred 1.1 m to the side of the pole, so its edge meets the
        // pole at x 18. Its top, 4.2 + 1.4, is level with the pole's at 0.6 + 5.
        posts += Box({2.2f, 1.4f, 0.1f}).Moved({19.1f, 4.2f, 8}).Tinted(Color::Hex(0xE5483B));
        Shape bays = BoxBetween({-45, 0, -44}, {45, 6, -36}).Tinted(WarmFacade);
        golf["children"] =
            Json::array({Drawn(bundle, "Golf_Range", Model(m.lawn, turf + bunkers).Add(m.facade, posts + bays))});
    }

    // 5: a fitness hall glazed towards the garden.
    Json fitness = Node("Fitness", {40, 0, 10});
    // The glass passes through the wall's face at z -2 and stands 0.3 m in front of it, so that
    // the two surfaces never share a plane.
    fitness["children"] =
        Json::array({Drawn(bundle, "Fitness_Hall",
                           Model(m.facade, BoxBetween({-20, 0, -2}, {20, 10, 14}).Tinted(WarmFacade) +
                                               BoxBetween({-21, 10, -3}, {21, 11, 15}).Tinted(Roof))
                               .Add(m.glass, BoxBetween({-19.5f, 0.5f, -2.3f}, {19.5f, 9.5f, -1.8f})))});

    // 6: a street of shops along the entrance road.
    Json shop = Node("Shop", {-120, 0, -20});
    {
        Shape units, awnings;
        for (int i = 0; i < 6; ++i) {
            // Units are 13 m wide and start every 15 m, which leaves 2 m between neighbours. The
            // six run from x -42 to 46, and the awnings are half a metre shorter at either end.
            const float x = -42 + i * 15.f;
            units += BoxBetween({x, 0, -6}, {x + 13, 7 + 2 * Scatter(Seed, i), 6}).Tinted(i % 2 ? Facade : WarmFacade);
            awnings += BoxBetween({x + 0.5f, 4.2f, -8.5f}, {x + 12.5f, 4.6f, -6})
                           .Tinted(Lerp(Color::Hex(0x2F6FDE), Color::Hex(0xE98A3C), Scatter(Seed, i, 1)));
        }
        shop["children"] = Json::array({Drawn(bundle, "Shop_Street", Model(m.facade, units + awnings))});
    }

    // 7: the condominium wraps a garden court.
    Json condo = Node("Condominium", {-140, 0, 90});
    {
        // The wing moved to z 30 covers z 22 to 38 and the side covers z -22 to 22, so they meet
        // at z 22. Both have their west face at x -35, which makes an L around the court. The
        // windows below repeat the same moves and must stay in step.
        const Building wing = Tower({70, 16}, 34, 3.4f, WarmFacade), side = Tower({16, 44}, 28, 3.4f, WarmFacade);
        Model body(m.facade, wing.body.Moved({0, 0, 30}) + side.body.Moved({-27, 0, 0}));
        condo["children"] = Json::array({Drawn(bundle, "Condominium_Block", body)});
        condo["children"].push_back(
            Drawn(bundle, "Condominium_Windows",
                  Model(m.windows[2], wing.windows.Moved({0, 0, 30}) + side.windows.Moved({-27, 0, 0}))));
        windows.push_back("Offset/Corvanta_Resort_Type/Condominium/Condominium_Windows");
    }
    // The escape stair that the viewer leaves out.
    Json escape = Drawn(bundle, "Resort_Escape",
                        Model(m.facade, BoxBetween({-180, 0, 114}, {-172, 36, 122}).Tinted(Color::Hex(0xD9A441))));

    // 8: the diving hall, its roof open over a deep pool.
    Json diving = Node("DivingPool", {110, 0, 30});
    // Four walls without a lid. The tiled rim is a solid cylinder and not a ring, so the water,
    // which is narrower, must end above it: its top is at 1.4 m against the rim's 1.2 m. Lower
    // water would disappear inside the tiles.
    diving["children"] =
        Json::array({Drawn(bundle, "DivingPool_Hall",
                           Model(m.facade, BoxBetween({-22, 0, -16}, {22, 12, -13}).Tinted(Facade) +
                                               BoxBetween({-22, 0, 13}, {22, 12, 16}).Tinted(Facade) +
                                               BoxBetween({-22, 0, -13}, {-19, 12, 13}).Tinted(Facade) +
                                               BoxBetween({19, 0, -13}, {22, 12, 13}).Tinted(Facade) +
                                               Cylinder(6.2f, 1.2f, 28).Moved({0, 0, 0}).Tinted(Tile))
                               .Add(m.pool, Cylinder(5.8f, 1.3f, 28).Moved({0, 0.1f, 0})))});

    // 9: the garden spa: lagoon pools and slides.
    Json waterPark = Node("WaterPark", {10, 0, -60});
    {
        Shape decks = BoxBetween({-46, 0.2f, -30}, {46, 0.8f, 30}).Tinted(Paving);
        // The deck is one solid slab without basins, so the pools are raised to about its top at
        // 0.8 m; set much lower they would be hidden in it.
        Shape pools = Ellipsoid({20, 0.4f, 12}, 24).Moved({-16, 0.8f, 2}) +
                      Ellipsoid({12, 0.4f, 9}, 20).Moved({22, 0.8f, 10}) + Cylinder(6, 0.5f, 20).Moved({26, 0.6f, -16});
        // Both slides start at the same point on top of the stair block, 14 m up, and come down
        // over the eastern pool, the first one right above its centre at x 22, z 10.
        Shape slides =
            Tube({{36, 14, 18}, {28, 10, 22}, {20, 6, 16}, {22, 2, 10}}, 1.2f, 8).Tinted(Slide) +
            Tube({{36, 14, 18}, {40, 9, 10}, {32, 5, 6}, {26, 1.6f, 9}}, 1.1f, 8).Tinted(Color::Hex(0x3BA7E0)) +
            BoxBetween({34, 0, 16}, {39, 14, 21}).Tinted(WarmFacade);
        Shape loungers;
        for (int i = 0; i < 10; ++i)
            loungers += Box({1.2f, 0.5f, 2.4f}).Moved({-40 + i * 4.5f, 0.8f, -24}).Tinted(Canvas_);
        waterPark["children"] = Json::array(
            {Drawn(bundle, "WaterPark_Pools", Model(m.pool, pools).Add(m.facade, decks + slides + loungers))});
    }

    // 10: tents on timber decks at the edge of the woods.
    Json glamping = Node("Glamping", {160, 0, -45});
    {
        Shape decks, tents;
        for (int i = 0; i < 9; ++i) {
            // A grid of three by three, shifted eastwards at random. The integer division picks
            // the row: tent 5 is in column 2 and row 1, so it stands at z -4 and at x 26 plus the
            // shift. With a shift of at most 6 m, decks 12 m wide and 28 m apart cannot touch.
            const Vec2 at{-30 + (i % 3) * 28.f + 6 * Scatter(Seed, i, 2), -28 + (i / 3) * 24.f};
            decks += BoxBetween({at.x - 6, 0.3f, at.y - 6}, {at.x + 6, 0.9f, at.y + 6}).Tinted(Timber);
            tents += Cone(5, 0.2f, 6.5f, 12).Moved({at.x, 0.9f, at.y}).Tinted(Canvas_);
        }
        glamping["children"] = Json::array({Drawn(bundle, "Glamping_Field", Model(m.facade, decks + tents))});
    }

    // 11: the ruins of an old wall in a park.
    Json ruins = Node("RuinsPark", {-70, 0, -60});
    {
        Shape walls;
        for (int i = 0; i < 14; ++i) {
            const float angle = float(i) / 14 * 2 * std::numbers::pi_v<float>;
            const float height = 2 + 5 * Scatter(Seed, i, 3);
            // Each piece is turned along the ring before it is moved out to its place; the other
            // way round it would swing about the centre. At angle 0 it stands at x 24 and is
            // turned by 90 degrees, so that its 9 m run along z. The ring is 24 m by 18 m.
            walls += Box({9, height, 2.4f})
                         .Rotated(0, -angle * 180 / std::numbers::pi_v<float> + 90, 0)
                         .Moved({std::cos(angle) * 24, 0, std::sin(angle) * 18})
                         .Tinted(Lerp(Stone, Shade(Stone, 0.85f), Scatter(Seed, i, 4)));
        }
        walls += Cylinder(4, 12, 10).Moved({0, 0, 0}).Tinted(Stone);
        ruins["children"] = Json::array({Drawn(bundle, "RuinsPark_Walls", Model(m.facade, walls))});
    }

    // This name appears in every window and highlight path, so it cannot be changed here alone.
    Json type = Node("Corvanta_Resort_Type");
    type["children"] = Json::array({groundNode, sea, towers, skyLounge, infinityPool, terrace, golf, fitness, shop,
                                    condo, diving, waterPark, glamping, ruins, escape});

    // Trees along the lawns and the beach, in two groves; those of a name share their mesh.
    Json round = bundle.AddModel("resort/meshes/Tree_Round", TreeModel(m, false));
    Json palm = bundle.AddModel("resort/meshes/Tree_Palm", TreeModel(m, true));
    Json park = Node("Trees_Park"), coast = Node("Trees_Coast");
    // Copies the node of the kind, so each tree refers to the one mesh already written and differs
    // in place, turn and size. The index picks the turn and a scale of 0.8 up to 1.3.
    const auto plant = [&](Json& grove, const Json& kind, const std::string& name, Vec2 at, int i) {
        Json tree = kind;
        tree["name"] = name;
        tree["position"] = {at.x, 0.3f, at.y};
        tree["rotation"] = {0, 360 * Scatter(Seed, i, 5), 0};
        const float size = 0.8f + 0.5f * Scatter(Seed, i, 6);
        tree["scale"] = {size, size, size};
        grove["children"].push_back(tree);
    };
    park["children"] = Json::array();
    coast["children"] = Json::array();
    // Each rectangle lies inside one of the lawns with some margin. The second stops at z -8,
    // which keeps its trunks off the road that begins at z -6.
    const Rect groves[] = {
        {{-205, 104}, {205, 156}}, {{-198, -38}, {-24, -8}}, {{-204, 24}, {-178, 98}}, {{102, -92}, {200, -70}}};
    for (int i = 0; i < 180; ++i) {
        // The groves are served in turn, so each gets 45 of the 180 trees whatever its area, and
        // the small ones stand denser.
        const Rect& grove = groves[i % std::size(groves)];
        plant(park, round, "Tree_Round", grove.min + grove.Size() * Vec2(Scatter(Seed, i, 7), Scatter(Seed, i, 8)), i);
    }
    // The index passed on is shifted by 500, beyond the park's 0 to 179, so that the palms do not
    // repeat the turns and sizes of the park's trees.
    for (int i = 0; i < 40; ++i)
        plant(coast, palm, "Tree_Palm", {-200 + i * 10.f + 3 * Scatter(Seed, i, 9), -103 + 4 * Scatter(Seed, i, 10)},
              i + 500);

    Json offset = Node("Offset");
    offset["children"] = Json::array({type, park, coast});

    // Area viewpoints, each looking down at its area from the harbour side.
    const std::tuple<const char*, Vec3, Vec3> views[] = {
        {"Tower", {-50, 60, 50}, {-10, 110, -160}},    {"Terrace", {55, 15, 70}, {90, 55, -5}},
        {"SkyLounge", {-66, 141, 64}, {-80, 150, 20}}, {"InfinityPool", {-30, 120, 38}, {-20, 132, 0}},
        {"Golf", {150, 2, 110}, {140, 55, 30}},        {"Fitness", {40, 5, 12}, {30, 22, -30}},
        {"Shop", {-120, 4, -20}, {-110, 30, -75}},     {"Condominium", {-140, 15, 95}, {-100, 60, 20}},
        {"DivingPool", {110, 2, 30}, {100, 45, -15}},  {"WaterPark", {10, 2, -60}, {30, 50, -120}},
        {"Glamping", {160, 2, -45}, {120, 40, -100}},  {"RuinsPark", {-70, 3, -60}, {-60, 40, -115}},
    };
    Json viewpoints = Node("Viewpoints");
    viewpoints["children"] = Json::array();
    Json highlights = Json::array(), cams = Json::array();
    // The row number is the area's number, and both lists are filled in the same order, so entry i
    // of each belongs to the same area. The bound is written out and must follow the number of
    // rows in views.
    for (int i = 0; i < 12; ++i) {
        // Moving out along the line of sight changes the distance but not the angles. For Golf the
        // offset (-10, 53, -80) becomes (-22, 116.6, -176), which puts the viewpoint at (128,
        // 118.6, -66).
        const auto& [name, target, from] = views[i];
        // Far enough out that the narrow lens of an area view takes in the whole area.
        viewpoints["children"].push_back(Viewpoint(i, name, target, target + (from - target) * 2.2f));
        cams.push_back(fmt::format("Viewpoints/{}_{}", i, name));
        highlights.push_back(fmt::format("Offset/Corvanta_Resort_Type/{}", name));
    }

    // Warm lights over the pools and the towers' feet at night.
    const Vec3 spots[] = {{-16, 8, -52}, {22, 8, -50}, {-50, 14, 18}, {110, 8, 30}, {160, 6, -45}, {-120, 8, -30}};
    Json lights = Node("SpotLights");
    lights["children"] = Json::array();
    Json spotRefs = Json::array();
    for (std::size_t i = 0; i < std::size(spots); ++i) {
        Json light = Node(fmt::format("Spot_{}", i), spots[i]);
        // The lights start switched off and are listed by path under "spotLights" below. Their
        // layers are written as numbers and have to include ResortLayer, or the lights would miss
        // the resort.
        light["active"] = false;
        light["Light"] = {
            {"type", "Point"}, {"color", "#FFC98A"}, {"intensity", 1.6}, {"range", 60}, {"layers", {19, 20}}};
        lights["children"].push_back(light);
        spotRefs.push_back(fmt::format("SpotLights/Spot_{}", i));
    }

    // The fly-in: from out over the harbour round to the overview, which the viewer's orbit then takes over. Its last
    // key is where the viewer's camera sees the resort from, a kilometre out and 42 degrees down.
    const float pitch = 42 * std::numbers::pi_v<float> / 180;
    // About (0, 669, -743), looking at the origin. The last key of the angles below repeats the 42
    // degrees as a plain number, so a new pitch has to be entered in both places.
    const Vec3 overview{0, 1000 * std::sin(pitch), -1000 * std::cos(pitch)};
    // Starts where the first key of the fly-in puts it, so there is no jump when the animation
    // begins.
    Json path = Node("CameraPath", {-380, 90, -620});
    // Positions and angles have three keys each, which belong together in pairs. The last event
    // comes at 4.1, just inside the length of 4.2.
    Json fillIn = {
        {"length", 4.2},
        {"ease", "inOut"},
        {"CameraPath.position", {{-380, 90, -620}, {-300, 420, -820}, {overview.x, overview.y, overview.z}}},
        {"CameraPath.eulerAngles", {{6, 38, 0}, {22, 18, 0}, {42, 0, 0}}},
        {"events", {{"0.02", "ResetUICamera"}, {"4.1", "CameraFinish"}}},
    };
    const auto virtualCamera = [](const char* name) {
        Json camera = Node(name);
        camera["active"] = false;
        camera["VirtualCamera"] = {{"channel", 1}, {"priority", 0}, {"fieldOfView", 40}};
        return camera;
    };

    Json pictures = Json::array();
    // The lounge comes first and the pool second, in the order of their areas, 2 and 3.
    for (const bool pool : {false, true})
        pictures.push_back(bundle.AddImage(fmt::format("resort/pictures/{}.jpg", pool ? "InfinityPool" : "SkyLounge"),
                                           RooftopPicture(pool)));

    Json resort = Node("Resort");
    resort["children"] = Json::array(
        {offset, viewpoints, lights, path, virtualCamera("StartVirtualCamera"), virtualCamera("FinishVirtualCamera")});
    resort["Animator"] = {{"states", {{"idle", Json::object()}, {"Fill_In", fillIn}}}};
    // The paths are relative to this root node, and "." is the root itself, which carries the
    // Animator with the "Fill_In" state.
    resort["ModelhouseResort"] = {{"CamTransforms", cams},
                                  {"highlightObjects", highlights},
                                  {"spotLights", spotRefs},
                                  {"startVirtualCamera", "StartVirtualCamera"},
                                  {"finishVirtualCamera", "FinishVirtualCamera"},
                                  {"FillInAnimator", "."},
                                  {"CameraPath", "CameraPath"},
                                  {"WindowRenderers", windows},
                                  {"viewportPictures", pictures}};
    SetLayer(resort);
    bundle.AddJson(ResortTemplate, resort);

    // Islands out in the harbour, shown with the resort and lit by its sky.
    Shape islands;
    const Vec3 isles[] = {{-300, 0, -380}, {120, 0, -420}, {340, 0, -300}};
    // The islands are sunk by 8 m, so that the water at -0.4 cuts them above their foot.
    for (std::size_t i = 0; i < std::size(isles); ++i)
        islands += Ellipsoid({70 + 30 * Scatter(Seed, int(i), 11), 26, 40}, 14)
                       .Moved(isles[i] + Vec3(0, -8, 0))
                       .Tinted(Lerp(Color::Hex(0x4F7F45), Color::Hex(0x6B9657), Scatter(Seed, int(i), 12)));
    // The mesh keeps the name "Islands" and only the node is renamed. As a template of its own it
    // lies outside the resort's tree, so it needs its own pass of SetLayer.
    Json environment = Drawn(bundle, "Islands", Model(m.lawn, islands));
    environment["name"] = "ResortEnvironment";
    SetLayer(environment);
    bundle.AddJson(ResortEnvironmentTemplate, environment);
}

}  // namespace plinth::content::modelhouse
