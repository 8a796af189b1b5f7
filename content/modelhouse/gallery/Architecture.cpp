#include "content/interior/Parts.h"
#include "content/kit/Noise.h"
#include "content/kit/Shapes.h"
#include "content/modelhouse/gallery/Gallery.h"
#include "content/modelhouse/gallery/Layers.h"
#include "content/modelhouse/gallery/Pieces.h"
#include "content/modelhouse/gallery/Plan.h"
#include "engine/assets/Json.h"

namespace plinth::content::modelhouse {
namespace {

using namespace plan;

constexpr float SlabDepth = 0.1f, WallThickness = 0.2f, OuterThickness = 0.3f, DoorHeight = 2.2f;
constexpr float MullionWidth = 0.06f, MullionSpacing = 1.5f, RailHeight = 1.1f;
// Textures cover this much, so that slabs and boards come out at their real sizes.
constexpr float TextureMetres = 2.4f;
// Floors, walls and the ceiling are cut into squares this large, each lit by the lamps that reach it alone.
constexpr float LightingSquare = 8;
constexpr float GroundsSquare = 24;

constexpr auto Stone = "gallery/materials/Stone.json", DarkStone = "gallery/materials/DarkStone.json",
               Oak = "gallery/materials/Oak.json", Deck = "gallery/materials/Deck.json",
               Tiles = "gallery/materials/BathroomTiles.json", Plaster = "gallery/materials/Plaster.json",
               Ceiling = "gallery/materials/Ceiling.json", Bronze = "gallery/materials/Bronze.json",
               Glass = "gallery/materials/Glass.json", Panel = "gallery/materials/LightPanel.json",
               Lawn = "gallery/materials/Lawn.json";

/// A room's floor: its top at the height of the gallery's floor, or `raise` above it.
Shape Slab(Rect area, float raise = 0) {
    return BoxBetween({area.min.x, raise - SlabDepth, area.min.y}, {area.max.x, raise, area.max.y})
        .WithTiledUvs(TextureMetres);
}

/// Openings along a wall, as (from, to) in metres from its start.
using Openings = std::vector<std::pair<float, float>>;

/// An upright box from `from` to `to`, which lie on a line of constant x or y, between two heights.
Shape Bar(Vec2 from, Vec2 to, float bottom, float top, float thickness) {
    const Vec2 half = from.y == to.y ? Vec2(0, thickness / 2) : Vec2(thickness / 2, 0);
    const Vec2 low = glm::min(from, to) - half, high = glm::max(from, to) + half;
    return BoxBetween({low.x, bottom, low.y}, {high.x, top, high.y}).WithTiledUvs(TextureMetres);
}

/// Openings along a wall, as (from, to) in metres from its start.
using Openings = std::vector<std::pair<float, float>>;

/// A wall along a line of constant x or y, with doorways cut into it.
Shape Wall(Vec2 from, Vec2 to, float height, float thickness = WallThickness, const Openings& doors = {},
           float doorHeight = DoorHeight) {
    const Vec2 along = Normalized(to - from);
    const auto at = [&](float distance) { return from + along * distance; };

    Shape wall;
    float start = 0;
    for (const auto& [doorFrom, doorTo] : doors) {
        wall += Bar(at(start), at(doorFrom), 0, height, thickness);
        if (doorHeight < height)
            wall += Bar(at(doorFrom), at(doorTo), doorHeight, height, thickness);
        start = doorTo;
    }
    return wall + Bar(at(start), to, 0, height, thickness);
}

/// Glazing along a line of constant x or y: panes, with slim mullions every 1.5 m and a frame at top and bottom.
Model Glazing(Vec2 from, Vec2 to, float height, const Openings& doors = {}) {
    constexpr float FrameDepth = 0.1f, FrameHeight = 0.06f, PaneThickness = 0.02f;
    const float length = Length(to - from);
    const Vec2 along = (to - from) / length;
    const auto at = [&](float distance) { return from + along * distance; };

    Shape frame = Wall(from, to, FrameHeight, FrameDepth, doors, FrameHeight);
    frame += Bar(from, to, height - FrameHeight, height, FrameDepth);
    const int mullions = int(std::ceil(length / MullionSpacing));
    for (int i = 0; i <= mullions; ++i) {
        const float distance = length * float(i) / float(mullions);
        frame += Bar(at(std::max(0.f, distance - MullionWidth / 2)), at(std::min(length, distance + MullionWidth / 2)),
                     0, height, FrameDepth);
    }
    for (const auto& [doorFrom, doorTo] : doors)
        for (const float side : {doorFrom, doorTo})
            frame += Bar(at(side - MullionWidth / 2), at(side + MullionWidth / 2), 0, height, FrameDepth);

    Model glazing(Bronze, frame);
    return glazing.Add(Glass, Wall(from, to, height, PaneThickness, doors, height));
}

Json Piece(BundleWriter& bundle, const std::string& name, Model model, int layer, bool collides) {
    Json node = bundle.AddModel("gallery/architecture/" + name, model.InSquares(LightingSquare));
    node["layer"] = layer;
    if (collides)
        node["MeshCollider"] = Json::object();
    return node;
}

Json Floors(BundleWriter& bundle) {
    const auto floor = [&](const std::string& name, const char* material, std::initializer_list<Rect> areas) {
        Shape slab;
        for (const Rect& area : areas)
            slab += Slab(area);
        return Piece(bundle, name, Model(material, slab), layers::ModelhouseFloor, true);
    };
    Json floors = Json::array({
        floor("LobbyFloor", Stone, {Lobby, Consulting}),
        floor("HallFloor", Stone, {Hall}),
        floor("ExhibitionFloor", Stone, {Exhibition}),
        floor("LoungeFloor", Oak, {Lounge}),
        floor("TerraceFloor", Deck, {Terrace}),
        floor("LivingFloor", Oak, {Living, Kitchen}),
        floor("BedroomFloor", Oak, {Bedroom}),
        floor("EntryFloor", DarkStone, {Entry, Vestibule}),
        floor("BathroomFloor", Tiles, {Bathroom}),
    });
    return {{"name", "Floors"}, {"layer", layers::ModelhouseFloor}, {"children", floors}};
}

Json Walls(BundleWriter& bundle) {
    const float top = StoreyHeight, flat = FlatWallHeight;
    const float west = Site.min.x, east = Site.max.x, south = Site.min.y, north = Site.max.y;

    // The outside, but for the glass of the entrance, the hall's north front and the terrace.
    Shape outer =
        Wall({west, south}, {-2, south}, top, OuterThickness) + Wall({2, south}, {east, south}, top, OuterThickness);
    outer += Wall({east, south}, {east, north}, top, OuterThickness);
    outer += Wall({Lounge.min.x, north}, {east, north}, top, OuterThickness);
    outer += Wall({west, south}, {west, Terrace.min.y}, top, OuterThickness);

    // Partitions of the gallery, open where visitors pass.
    Shape partitions = Wall({Lobby.max.x, south}, {Lobby.max.x, Lobby.max.y}, top, WallThickness, {{4, 7}});
    partitions +=
        Wall({Exhibition.min.x, Exhibition.max.y}, {east, Exhibition.max.y}, top, WallThickness, {{0.6f, 5.6f}}, 3.2f);
    partitions += Wall({Consulting.min.x, Consulting.max.y}, {Consulting.max.x, Consulting.max.y}, top);

    // The sample flat, lower than the gallery so that its rooms read as a home within it. Its doorways are open to
    // the top, as the tour looks down into it: a lintel would hide the visitor passing under it.
    Shape rooms = Wall({Flat.max.x, Flat.min.y}, {Flat.max.x, Flat.max.y}, flat, WallThickness, {{1.6f, 3.2f}}, flat);
    rooms += Wall({Flat.min.x, Living.min.y}, {Flat.max.x, Living.min.y}, flat, WallThickness,
                  {{5, 5.9f}, {7.5f, 9.5f}}, flat);
    rooms += Wall({Bedroom.max.x, Bedroom.min.y}, {Bedroom.max.x, Bedroom.max.y}, flat);
    rooms += Wall({Bathroom.min.x, Bathroom.max.y}, {Bathroom.max.x, Bathroom.max.y}, flat, WallThickness,
                  {{1.5f, 2.3f}}, flat);
    rooms += Wall({Bathroom.max.x, Bathroom.min.y}, {Bathroom.max.x, Bathroom.max.y}, flat);

    Json walls = Json::array({
        Piece(bundle, "OuterWalls", Model(Plaster, outer), layers::ModelhouseWall, true),
        Piece(bundle, "Partitions", Model(Plaster, partitions), layers::ModelhouseWall, true),
        Piece(bundle, "FlatWalls", Model(Plaster, rooms), layers::ModelhouseWall, true),
    });

    Model glass = Glazing({-2, south}, {2, south}, top);
    glass.Add(Glazing({Hall.min.x, north}, {Hall.max.x, north}, top));
    glass.Add(Glazing({Living.min.x, Living.max.y}, {Kitchen.max.x, Kitchen.max.y}, flat));
    // Above the flat, the gallery looks out onto the terrace.
    glass.Add(Glazing({Living.min.x, Living.max.y}, {Kitchen.max.x, Kitchen.max.y}, top - flat), TRS({0, flat, 0}));
    glass.Add(Glazing({Terrace.max.x, Terrace.min.y}, {Terrace.max.x, Terrace.max.y}, top, {{4, 6}}));
    walls.push_back(Piece(bundle, "Glazing", glass, layers::ModelhouseWall, true));

    Model rail = Glazing({west, Terrace.min.y}, {west, north}, RailHeight);
    rail.Add(Glazing({west, north}, {Terrace.max.x, north}, RailHeight));
    walls.push_back(Piece(bundle, "TerraceRail", rail, layers::ModelhouseWall, true));
    return {{"name", "Walls"}, {"layer", layers::ModelhouseWall}, {"children", walls}};
}

/// Over everything but the terrace; it casts no shadow, so that the sun still reaches in as through skylights.
Json Roof(BundleWriter& bundle) {
    Shape ceiling;
    for (const Rect& area : {Rect{{Site.min.x, Site.min.y}, {Site.max.x, Terrace.min.y}},
                             Rect{{Terrace.max.x, Terrace.min.y}, {Site.max.x, Site.max.y}}})
        ceiling += BoxBetween({area.min.x, StoreyHeight, area.min.y}, {area.max.x, StoreyHeight + 0.2f, area.max.y})
                       .WithTiledUvs(TextureMetres);

    // Long panels of light in rows, as over a shop floor.
    Shape panels;
    for (float z = -12; z <= 12; z += 4)
        for (float x = -16; x <= 16; x += 8)
            if (!Terrace.Contains({x, z}))
                panels += BoxBetween({x - 2.5f, StoreyHeight - 0.03f, z - 0.2f}, {x + 2.5f, StoreyHeight, z + 0.2f});

    Json roof = bundle.AddModel("gallery/architecture/Ceiling",
                                Model(Ceiling, ceiling).Add(Panel, panels).InSquares(LightingSquare));
    roof["MeshRenderer"]["shadowMode"] = "Off";
    roof["layer"] = layers::Ceiling;
    return roof;
}

constexpr Color Facade = Color::Hex(0xF1EFEA), Windows = Color::Hex(0x7F97AB);

/// Gardens round the gallery, a forecourt before its door and, far off across the lawn, the towers for sale.
Json Surroundings(BundleWriter& bundle) {
    constexpr float Reach = 150, Forecourt = 12;
    constexpr Color Paving = Color::Hex(0xD8D2C8), Hedge = Color::Hex(0x5F8F4A);

    const Shape lawn = BoxBetween({-Reach, -0.3f, -Reach}, {Reach, -0.12f, Reach}).WithTiledUvs(8);
    Shape grounds = BoxBetween({-10, -0.12f, Site.min.y - Forecourt}, {10, -0.02f, Site.min.y}).Tinted(Paving);
    grounds += BoxBetween({-2, -0.12f, Site.min.y - 40}, {2, -0.03f, Site.min.y - Forecourt}).Tinted(Paving);
    for (const float side : {-1.f, 1.f}) {
        grounds += BoxBetween({side * 10.6f - 0.5f, -0.12f, Site.min.y - Forecourt},
                              {side * 10.6f + 0.5f, 0.7f, Site.min.y - 1})
                       .Tinted(Hedge);
        grounds += BoxBetween({side * (Site.max.x + 1.6f) - 0.5f, -0.12f, Site.min.y},
                              {side * (Site.max.x + 1.6f) + 0.5f, 0.9f, Site.max.y})
                       .Tinted(Hedge);
    }

    // Trees in a loose ring, none on the forecourt or close enough to darken the glass.
    for (int i = 0; i < 36; ++i) {
        const float angle = (float(i) + Scatter(91, i)) / 36 * 2 * Pi;
        const Vec2 at =
            Vec2(std::sin(angle) * (Site.max.x + 8), std::cos(angle) * (Site.max.y + 8)) * (1 + 0.35f * Scatter(92, i));
        if (std::abs(at.x) < 13 && at.y < 0)
            continue;
        grounds +=
            pieces::GardenTree(520 + 260 * Scatter(93, i), 100 + 3 * i).Scaled(0.01f).Moved({at.x, -0.12f, at.y});
    }

    // The complex itself, as seen from its gallery: a row of towers with bands of windows.
    for (int i = 0; i < 7; ++i) {
        const Vec3 size{18, 55 + 30 * Scatter(94, i), 14};
        const Vec3 foot{-84 + 28 * float(i), 0, 125 + 20 * Scatter(95, i)};
        grounds += Box(size).Moved(foot).Tinted([foot](Vec3 point, Vec3 normal) {
            return normal.y > 0.5f || Repeat(point.y - foot.y, 3) > 1.3f ? Facade : Windows;
        });
    }

    // The grounds in large squares, so that a view into the gallery need not draw the trees behind it.
    return {{"name", "Surroundings"},
            {"children", Json::array({bundle.AddModel("gallery/architecture/Lawn", Model(Lawn, lawn)),
                                      bundle.AddModel("gallery/architecture/Grounds",
                                                      Model(interior::Painted, grounds).InSquares(GroundsSquare))})}};
}

}  // namespace

void AddArchitecture(BundleWriter& bundle) {
    bundle.AddJson("gallery/architecture/Architecture.json",
                   {{"name", "Architecture"},
                    {"children", Json::array({Floors(bundle), Walls(bundle), Roof(bundle), Surroundings(bundle)})}});
}

}  // namespace plinth::content::modelhouse
