#include "content/kit/Noise.h"
#include "content/kit/Shapes.h"
#include "content/modelhouse/gallery/Gallery.h"
#include "engine/assets/Json.h"

#include <fmt/format.h>

namespace plinth::content::modelhouse {
namespace {

constexpr auto ModelWhite = "gallery/materials/ModelWhite.json", Water = "gallery/materials/Water.json";
constexpr auto Folder = "gallery/objectvr/";
// The viewer draws only these layers with its own camera.
constexpr int ViewerLayer = 17;

constexpr Color Hex(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

constexpr Color Core = Hex(0xF3F1EC), Roof = Hex(0xD8D4CC), Paving = Hex(0xE9E4DA), Lawn = Hex(0x9CC47A),
                Leaf = Hex(0x5E9A4E), YoungLeaf = Hex(0x8CC26A), Wood = Hex(0xD9BF98), WallPaint = Hex(0xF5F2EC),
                Tile = Hex(0xDCE4E8);

/// The type colours of the viewer's tables, which the model's units wear.
const std::pair<const char*, Color> TypeColours[] = {
    {"63A", Hex(0x379200)},  {"63B", Hex(0x90BA77)},  {"92A", Hex(0xD61B1B)},  {"92B", Hex(0xF2B005)},
    {"104A", Hex(0x3779A2)}, {"104B", Hex(0x90BCE4)}, {"104C", Hex(0x6633BB)}, {"104D", Hex(0xA786DE)},
};

Color ColourOf(std::string_view type) {
    for (const auto& [name, colour] : TypeColours)
        if (type == name)
            return colour;
    return Core;
}

/// A tower of the complex, in metres: its core from the ground to the roof, and bands of units of two types, one
/// on each half of its face, with a storey's gap of glazing between their floors.
struct Tower {
    const char* name;
    Vec2 at;
    Vec2 footprint;
    int storeys;
    const char* west;
    const char* east;
};

constexpr float Storey = 3;
// The labels of three towers stand off their buildings' origins by these amounts; the towers are drawn there.
const std::map<std::string, Vec3, std::less<>> TitleOffsets = {
    {"101", {-13.7f, 2.6f, 12.13f}}, {"102", {-18.1f, -2.7f, 12.13f}}, {"103", {-9.8f, 2.5f, 12.13f}}};

const Tower Towers[] = {
    {"101", {-120, 20}, {34, 24}, 40, "63A", "63B"},
    {"102", {-10, 60}, {36, 24}, 38, "92A", "92B"},
    {"103", {100, 30}, {34, 24}, 35, "63A", "92A"},
};

/// Low terrace blocks along the water, one type each.
const std::tuple<const char*, Vec2, Vec2, int> Terraces[] = {
    {"104A", {-150, -70}, {48, 22}, 4},
    {"104B", {-70, -80}, {48, 22}, 4},
    {"104C", {10, -80}, {48, 22}, 5},
    {"104D", {90, -70}, {48, 22}, 5},
};

Json Node(const std::string& name, Json extra = Json::object()) {
    Json node = {{"name", name}};
    node.update(extra);
    return node;
}

Json Vector(Vec3 v) {
    return Json::array({v.x, v.y, v.z});
}

/// A renderer of one colour, with a collider that fits it.
Json Part(BundleWriter& bundle, const std::string& name, const std::string& mesh, Shape shape, Color colour,
          bool collides) {
    Json node = bundle.AddModel(std::string(Folder) + mesh, Model(ModelWhite, shape.Tinted(colour)));
    node["name"] = name;
    if (collides)
        node["BoxCollider"] = Json::object();
    return node;
}

/// Bands of a unit type up a tower's half, as one shape: two floors to a band, with a line of glazing between. A line
/// a floor would be thinner than a pixel from the viewer's farthest distance, and come and go as the model turns.
Shape UnitBands(Vec3 min, Vec3 max, int storeys) {
    constexpr int FloorsPerBand = 2;
    constexpr float Glazing = 1.5f;
    Shape bands;
    for (int storey = 1; storey < storeys; storey += FloorsPerBand) {
        const float y = float(storey) * Storey;
        const float top = float(std::min(storey + FloorsPerBand, storeys)) * Storey - Glazing;
        bands += BoxBetween({min.x, y, min.z}, {max.x, top, max.z});
    }
    return bands;
}

Json ComplexModel(BundleWriter& bundle) {
    Json types = Json::array(), floors = Json::array();
    for (const Tower& tower : Towers) {
        const float height = float(tower.storeys) * Storey;
        const Vec3 offset = TitleOffsets.at(tower.name);
        // The building's origin is its label's anchor, half way up; the tower stands where the label's offset ends.
        const Vec3 origin{tower.at.x - offset.x, height / 2, tower.at.y - offset.z};
        const Vec2 half = tower.footprint / 2.f;
        const Shape core = BoxBetween({-half.x + 1, -height / 2, -half.y + 1}, {half.x - 1, height / 2, half.y - 1})
                               .Moved({offset.x, 0, offset.z});
        const Shape crown = Box({half.x, 3, half.y}).Moved({offset.x, height / 2, offset.z});
        Json building = Part(bundle, tower.name, fmt::format("Tower{}", tower.name),
                             core.Tinted(Core) + crown.Tinted(Roof), Core, false);
        building["position"] = Vector(origin);
        types.push_back(building);

        const Vec3 base{tower.at.x, 0, tower.at.y};
        for (const auto& [type, west] : {std::pair{tower.west, true}, std::pair{tower.east, false}}) {
            const float from = west ? -half.x : 0, to = west ? 0 : half.x;
            Json units =
                Part(bundle, fmt::format("{}_{}", tower.name, type), fmt::format("Units{}{}", tower.name, type),
                     UnitBands(base + Vec3(from, 0, -half.y), base + Vec3(to, 0, half.y), tower.storeys),
                     ColourOf(type), true);
            types.push_back(units);
            Json plate =
                Part(bundle, fmt::format("roof_{}_{}", tower.name, type), fmt::format("Roof{}{}", tower.name, type),
                     BoxBetween(base + Vec3(from, height, -half.y), base + Vec3(to, height + 1.5f, half.y)),
                     ColourOf(type), false);
            floors.push_back(plate);
        }
    }
    for (const auto& [type, at, footprint, storeys] : Terraces) {
        const Vec3 base{at.x, 0, at.y};
        const Vec2 half = footprint / 2.f;
        // Each storey steps back towards the north, leaving a terrace before it.
        Shape steps;
        for (int storey = 0; storey < storeys; ++storey)
            steps += BoxBetween(base + Vec3(-half.x, float(storey) * Storey, -half.y + float(storey) * 3),
                                base + Vec3(half.x, float(storey + 1) * Storey - 0.4f, half.y));
        types.push_back(
            Part(bundle, fmt::format("terrace_{}", type), fmt::format("Terrace{}", type), steps, ColourOf(type), true));
        const float top = float(storeys) * Storey;
        floors.push_back(Part(bundle, fmt::format("roof_t_{}", type), fmt::format("TerraceRoof{}", type),
                              BoxBetween(base + Vec3(-half.x, top, -half.y + float(storeys - 1) * 3),
                                         base + Vec3(half.x, top + 1.5f, half.y)),
                              ColourOf(type), false));
    }
    // Turned so that the viewer's first look, from the south-west, shows the towers side by side.
    const Json turned = Vector({0, 90, 0});
    return Node("TypeComplex",
                {{"layer", ViewerLayer},
                 {"children", Json::array({Node("Color_Tower_Type", {{"rotation", turned}, {"children", types}}),
                                           Node("Tower_F", {{"rotation", turned}, {"children", floors}})})}});
}

Json Surroundings(BundleWriter& bundle) {
    Shape site = BoxBetween({-230, -2, -105}, {230, 0, 130}).Tinted(Paving);
    const Rect lawns[] = {{{-200, 60}, {-150, 120}}, {{-90, -40}, {60, -10}}, {{40, 80}, {200, 120}}};
    for (const Rect& lawn : lawns)
        site += BoxBetween({lawn.min.x, 0, lawn.min.y}, {lawn.max.x, 0.4f, lawn.max.y}).Tinted(Lawn);
    Shape trees;
    for (int i = 0; i < 60; ++i) {
        const Rect& lawn = lawns[i % std::size(lawns)];
        const Vec2 at = lawn.min + lawn.Size() * Vec2(Scatter(21, i), Scatter(22, i));
        const float radius = 3 + 2 * Scatter(23, i);
        trees += Ellipsoid(Vec3(radius), 8).Moved({at.x, radius, at.y}).Tinted(Lerp(Leaf, YoungLeaf, Scatter(24, i)));
    }
    Model model(ModelWhite, site + trees);
    model.Add(Water, BoxBetween({-260, -3, -190}, {260, -0.5f, -105}));
    Json node = bundle.AddModel(std::string(Folder) + "Surroundings", model);
    node["name"] = "TypeSurroundings";
    node["layer"] = ViewerLayer;
    node["active"] = false;
    node["scale"] = 0.05;
    node["rotation"] = Vector({0, 90, 0});
    return node;
}

// The window was framed so that, from the eye, it fills a 17.5 degree view from sill to head; its head stays under
// the ceiling, which would otherwise show as a band across the top of the view.
constexpr float WindowHeight = 2.2f, SillHeight = 0.3f, ViewDegrees = 17.5f;
// A 9:16 screen.
constexpr float PhoneWidthShare = 9.f / 16;

/// A unit of one type, in metres, cut away above its walls: its rooms, the window of its living room with the eye
/// that looks out of it, and the marker that leads there.
Json UnitModel(BundleWriter& bundle, const std::string& type, Vec2 size) {
    const Vec2 half = size / 2.f;
    const float wall = 0.2f, height = 2.6f;
    // Wood in the living room, pale stone in the bedroom and tile in the bathroom's corner, all flush: a tile laid
    // on top would show its thin edges as a broken line.
    constexpr float Bath = 2.4f;
    const Color stone = Hex(0xEFE9DF);
    Shape floors = BoxBetween({-half.x, -0.1f, -half.y}, {0, 0, half.y}).Tinted(Wood) +
                   BoxBetween({0, -0.1f, -half.y}, {half.x - Bath, 0, half.y}).Tinted(stone) +
                   BoxBetween({half.x - Bath, -0.1f, -half.y + Bath}, {half.x, 0, half.y}).Tinted(stone) +
                   BoxBetween({half.x - Bath, -0.1f, -half.y}, {half.x, 0, -half.y + Bath}).Tinted(Tile);
    // Walls round the unit, the window's gap in the front, and the walls between its rooms.
    const float eyeDistance = WindowHeight / 2 / std::tan(ViewDegrees / 2 * Deg2Rad);
    // The window stays clear of the side wall, which would hide its end from the eye.
    const float windowX = -half.x / 2;
    const float windowHalf = std::min(half.x / 2 - wall - 0.1f, 2.6f);
    Shape walls = BoxBetween({-half.x, 0, -half.y}, {half.x, height, -half.y + wall}) +
                  BoxBetween({-half.x, 0, -half.y}, {-half.x + wall, height, half.y}) +
                  BoxBetween({half.x - wall, 0, -half.y}, {half.x, height, half.y}) +
                  BoxBetween({-half.x, 0, half.y - wall}, {windowX - windowHalf, height, half.y}) +
                  BoxBetween({windowX + windowHalf, 0, half.y - wall}, {half.x, height, half.y}) +
                  BoxBetween({windowX - windowHalf, 0, half.y - wall}, {windowX + windowHalf, SillHeight, half.y}) +
                  BoxBetween({windowX - windowHalf, SillHeight + WindowHeight, half.y - wall},
                             {windowX + windowHalf, height, half.y}) +
                  BoxBetween({-0.1f, 0, -half.y}, {0.1f, height, half.y - 3});
    Model room(ModelWhite, floors);
    room.Add(ModelWhite, walls.Tinted(WallPaint));
    // A sofa and a table so that the room reads as a home.
    room.Add(ModelWhite, BoxBetween({windowX - 1.4f, 0, -0.6f}, {windowX + 1.4f, 0.45f, 0.3f}).Tinted(Hex(0x8C8577)));
    room.Add(ModelWhite, BoxBetween({windowX - 0.6f, 0, 1.0f}, {windowX + 0.6f, 0.4f, 1.8f}).Tinted(Hex(0xB58B5E)));
    room.Add(ModelWhite, BoxBetween({windowX - 1.8f, 0, 0.6f}, {windowX + 1.8f, 0.03f, 2.3f}).Tinted(Hex(0xE6DCCB)));
    // A made bed against the bedroom's dividing wall, and a plant in the living room's far corner.
    const Vec3 bed{0.3f, 0, -0.4f};
    room.Add(ModelWhite, BoxBetween(bed, bed + Vec3(1.6f, 0.45f, 2.1f)).Tinted(Hex(0xFAF8F4)));
    room.Add(ModelWhite, BoxBetween(bed + Vec3(0, 0, 2.1f), bed + Vec3(1.6f, 1.0f, 2.2f)).Tinted(Hex(0xA98865)));
    room.Add(ModelWhite, BoxBetween(bed + Vec3(0.1f, 0.45f, 1.6f), bed + Vec3(1.5f, 0.6f, 2.0f)).Tinted(Hex(0xDCE3EA)));
    const Vec3 plant{-half.x + 0.6f, 0, -half.y + 0.6f};
    room.Add(ModelWhite, BoxBetween(plant - Vec3(0.2f, 0, 0.2f), plant + Vec3(0.2f, 0.4f, 0.2f)).Tinted(Hex(0xC9B9A3)));
    room.Add(ModelWhite, Ellipsoid({0.45f, 0.6f, 0.45f}, 10).Moved(plant + Vec3(0, 0.95f, 0)).Tinted(Leaf));
    Json wallNode = bundle.AddModel(std::string(Folder) + "Unit" + type, room);
    wallNode["name"] = "Wall";

    const float windowCentre = SillHeight + WindowHeight / 2;
    // The eye turns until the edge of its view on a phone meets the edge of the window.
    const float toWindow = eyeDistance - wall / 2;
    const float halfView = std::atan(std::tan(ViewDegrees / 2 * Deg2Rad) * PhoneWidthShare);
    const float lookLimit = windowX - toWindow * std::tan(std::atan(windowHalf / toWindow) - halfView);
    Json window = bundle.AddModel(std::string(Folder) + "Window" + type,
                                  Model(std::string(Folder) + "WindowPhoto.json",
                                        Panel({windowHalf * 2, WindowHeight}).Moved({0, -WindowHeight / 2, 0})));
    window["name"] = "WindowView";
    window["position"] = Vector({windowX, windowCentre, half.y - wall / 2});
    window["active"] = false;

    Json ceiling = bundle.AddModel(
        std::string(Folder) + "Ceiling" + type,
        Model(ModelWhite, BoxBetween({-half.x, height, -half.y}, {half.x, height + 0.1f, half.y}).Tinted(WallPaint)));
    ceiling["name"] = "Celling";
    Json marker = bundle.AddModel(std::string(Folder) + "Marker" + type,
                                  Model(ModelWhite, Ellipsoid(Vec3(0.35f), 12).Tinted(ColourOf(type))));
    marker["name"] = "ViewButton";
    // Beside the window, out of the view through it.
    marker["position"] = Vector({windowX + windowHalf + 0.6f, 0.9f, half.y - 0.8f});
    marker["SphereCollider"] = {{"radius", 0.6f}};

    return Node(
        "Unit_" + type,
        {{"children",
          Json::array({wallNode, window, ceiling, marker,
                       Node("AdjustAngle",
                            {{"children", Json::array({Node("Left", {{"position", Vector({lookLimit, windowCentre,
                                                                                          half.y - wall / 2})}})})}}),
                       Node("EyePosition", {{"position", Vector({windowX, windowCentre, half.y - eyeDistance})}})})}});
}

}  // namespace

void AddTypeModels(BundleWriter& bundle) {
    bundle.AddJson(std::string(Folder) + "WindowPhoto.json", {{"shader", "unlit"}});
    bundle.AddJson(std::string(Folder) + "WindowFade.json",
                   {{"shader", "unlit"}, {"transparent", true}, {"queue", 3100}, {"depthBias", 2}});
    bundle.AddJson(std::string(Folder) + "Plan.json", {{"shader", "unlit"}});
    bundle.AddJson(std::string(Folder) + "PlanMeasure.json", {{"shader", "unlit"}, {"transparent", true}});
    bundle.AddJson(std::string(Folder) + "TypeComplex.json", ComplexModel(bundle));
    bundle.AddJson(std::string(Folder) + "TypeSurroundings.json", Surroundings(bundle));
    const std::pair<const char*, Vec2> units[] = {{"63A", {8.4f, 7.6f}}, {"92A", {10.8f, 9}}, {"104D", {12, 9.6f}}};
    for (const auto& [type, size] : units)
        bundle.AddJson(fmt::format("{}Unit_{}.json", Folder, type), UnitModel(bundle, type, size));

    // A plan lies flat, one unit square, and reads upright from above once turned half round.
    // Its texture runs once across it, turned half round, as the viewer looks down on it turned half round.
    const Shape sheet = Floor({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).WithUvsIn({{1, 1}, {0, 0}}).Moved({-0.5f, 0, -0.5f});
    Json plane = bundle.AddModel(std::string(Folder) + "PlanSheet", Model(std::string(Folder) + "Plan.json", sheet));
    plane["name"] = "PlanPlane";
    Json measure =
        bundle.AddModel(std::string(Folder) + "PlanMeasure", Model(std::string(Folder) + "PlanMeasure.json", sheet));
    measure["name"] = "Measurements";
    measure["position"] = Vector({0, 0.002f, 0});
    plane["children"] = Json::array({measure});
    bundle.AddJson(std::string(Folder) + "PlanPlane.json", plane);
}

}  // namespace plinth::content::modelhouse
