/*
 * Builds the scale model of the housing complex in its glass case and adds it to the bundle as one
 * model, with a JSON node that carries its layer and collider. AddComplexModel stacks the parts up
 * from the floor: plinth, site board, lawns and roads, towers, trees, water, then the case. What
 * stands on the board is measured from its top, 0.82 + 0.03 = 0.85, which Tower works out for
 * itself.
 */
#include "content/kit/Noise.h"
#include "content/kit/Shapes.h"
#include "content/modelhouse/gallery/Gallery.h"
#include "content/modelhouse/gallery/Layers.h"

namespace plinth::content::modelhouse {
namespace {

constexpr auto Lacquer = "gallery/materials/Lacquer.json", ModelWhite = "gallery/materials/ModelWhite.json",
               Water = "gallery/materials/Water.json", Glass = "gallery/materials/Glass.json",
               Bronze = "gallery/materials/Bronze.json";

constexpr Vec3 Plinth{4.4f, 0.82f, 3.2f};
constexpr float Board = 0.03f, CaseHeight = 1.25f;
constexpr Color Paving = Color::Hex(0xECE7DE), Lawn = Color::Hex(0x93C06E), Road = Color::Hex(0xB9B6B0);
constexpr Color Facade = Color::Hex(0xF8F7F3), Glazing = Color::Hex(0xA9BDCB), Roof = Color::Hex(0xD9D6D0);
constexpr Color Leaf = Color::Hex(0x5E9A4E), YoungLeaf = Color::Hex(0x8CC26A);

/// A tower of the complex at the model's scale: bands of glass between the floors' slabs.
Shape Tower(Vec2 at, Vec2 footprint, float height) {
    constexpr float Storey = 0.03f;
    const float base = Plinth.y + Board;
    const Shape body = Box({footprint.x, height, footprint.y}).Moved({at.x, base, at.y});
    const Shape crown = Box({footprint.x * 0.6f, 0.04f, footprint.y * 0.5f}).Moved({at.x, base + height, at.y});
    return (body + crown).Tinted([base](Vec3 point, Vec3 normal) {
        if (normal.y > 0.5f)
            return Roof;
        // The lower 55% of each storey is glass and the rest slab. The point already includes the
        // base height, so that is taken off first: 0.07 above the base is 2.33 storeys, and the
        // remaining 0.33 is glazed.
        return Repeat((point.y - base) / Storey, 1) < 0.55f ? Glazing : Facade;
    });
}

}  // namespace

void AddComplexModel(BundleWriter& bundle) {
    const float top = Plinth.y + Board;
    // This dark core is 0.05 narrower on each side and reaches the floor, while the lacquered box
    // starts at 0.06, so the core shows as a recessed foot.
    Model model(Lacquer, Box(Plinth - Vec3(0.1f, 0, 0.1f)).Tinted(Color::Hex(0x3A3633)));
    model.Add(Lacquer, Box({Plinth.x, Plinth.y - 0.06f, Plinth.z}).Moved({0, 0.06f, 0}));

    // The site: paving, lawns between the towers, roads and the harbour along the south.
    Shape site = Box({Plinth.x - 0.2f, Board, Plinth.z - 0.2f}).Moved({0, Plinth.y, 0}).Tinted(Paving);
    // Plan rectangles: their y is the model's z. The gaps between them hold the roads, such as z
    // 0.5 to 0.75 for the one at 0.55 to 0.7.
    const Rect lawns[] = {{{-1.9f, -0.6f}, {-0.6f, 0.5f}},
                          {{-0.35f, -0.6f}, {0.55f, 0.1f}},
                          {{0.8f, -0.6f}, {1.9f, 0.5f}},
                          {{-1.9f, 0.75f}, {1.9f, 1.35f}}};
    for (const Rect& lawn : lawns)
        site += BoxBetween({lawn.min.x, top, lawn.min.y}, {lawn.max.x, top + 0.008f, lawn.max.y}).Tinted(Lawn);
    site += BoxBetween({-1.95f, top, 0.55f}, {1.95f, top + 0.003f, 0.7f}).Tinted(Road);
    site += BoxBetween({-0.5f, top, -0.6f}, {-0.4f, top + 0.003f, 0.55f}).Tinted(Road);
    model.Add(ModelWhite, site);

    // Centre, footprint and height. The tallest, 1.08 with its 0.04 crown, ends at 1.97, under the
    // case's top at 2.1.
    const std::tuple<Vec2, Vec2, float> towers[] = {
        {{-1.55f, 0.05f}, {0.26f, 0.2f}, 0.78f}, {{-0.95f, 0.2f}, {0.26f, 0.2f}, 0.96f},
        {{0.05f, 0.35f}, {0.3f, 0.22f}, 1.08f},  {{1.05f, 0.2f}, {0.26f, 0.2f}, 0.9f},
        {{1.6f, 0.0f}, {0.26f, 0.2f}, 0.7f},     {{-1.3f, 1.05f}, {0.24f, 0.18f}, 0.6f},
        {{0.1f, 1.05f}, {0.24f, 0.18f}, 0.66f},  {{1.3f, 1.05f}, {0.24f, 0.18f}, 0.58f},
    };
    Shape blocks;
    for (const auto& [at, footprint, height] : towers)
        blocks += Tower(at, footprint, height);
    model.Add(ModelWhite, blocks);

    // Trees as small balls along the lawns' edges.
    Shape trees;
    for (int i = 0; i < 46; ++i) {
        // The lawns take turns, so the first two get 12 of the 46 trees and the others 11,
        // whatever their areas.
        const Rect& lawn = lawns[i % std::size(lawns)];
        const Vec2 at = lawn.min + lawn.Size() * Vec2(Scatter(3, i), Scatter(4, i));
        const float radius = 0.03f + 0.015f * Scatter(5, i);
        trees += Ellipsoid(Vec3(radius), 8)
                     .Moved({at.x, top + 0.008f + radius, at.y})
                     .Tinted(Lerp(Leaf, YoungLeaf, Scatter(6, i)));
    }
    model.Add(ModelWhite, trees);
    model.Add(Water, BoxBetween({-2.1f, top - 0.01f, -1.5f}, {2.1f, top, -0.85f}));

    // A case of glass on slim bronze edges.
    const Vec3 inner{Plinth.x - 0.12f, CaseHeight, Plinth.z - 0.12f};
    Shape edges;
    for (const float x : {-inner.x / 2, inner.x / 2})
        for (const float z : {-inner.z / 2, inner.z / 2})
            edges += Box({0.025f, inner.y, 0.025f}).Moved({x, top, z});
    edges += Box({inner.x, 0.025f, 0.025f}).Moved({0, top + inner.y - 0.025f, inner.z / 2}).MirroredInZ();
    edges += Box({0.025f, 0.025f, inner.z}).Moved({inner.x / 2, top + inner.y - 0.025f, 0}).MirroredInX();
    model.Add(Bronze, edges);
    model.Add(Glass, Box(inner).Moved({0, top, 0}));

    // The lambda is called on the spot, so the model is added and its node completed before
    // AddJson receives it.
    bundle.AddJson("gallery/furnishings/ComplexModel.json", [&] {
        Json node = bundle.AddModel("gallery/furnishings/ComplexModel", model);
        node["name"] = "ComplexModel";
        node["layer"] = layers::ModelhouseWall;
        // One box covers plinth and case together: a centre of 1.05 and a height of 2.1 span 0 to
        // 2.1.
        node["BoxCollider"] = {{"center", {0, (top + CaseHeight) / 2, 0}},
                               {"size", {Plinth.x, top + CaseHeight, Plinth.z}}};
        return node;
    }());
}

}  // namespace plinth::content::modelhouse
