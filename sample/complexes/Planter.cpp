/*
 * Keeps a bitmap of the ground that is still free, and places plants by testing it and then
 * blackening what they take. Row, Groves and FrontGardens propose points; TryPlant accepts or
 * refuses them. Whoever plants first gets the ground, so rows have to come before the groves that
 * fill the rest.
 */
#include "sample/complexes/Planter.h"

#include "sample/pictures/MapPainter.h"

namespace plinth::sample {
namespace {

constexpr float PixelsPerMetre = 2;

struct Species {
    const char* name;
    /// The free ground that it needs around it, and takes.
    float radius;
};

Species SpeciesOf(Plant plant) {
    switch (plant) {
    case Plant::Tree: return {"나무", 2};
    case Plant::FloweringTree: return {"꽃나무", 1.6f};
    default: return {"수풀", 0.7f};
    }
}

}  // namespace

// Make it once the ground is finished, since patches added later are not seen. They are painted in
// list order, so paving blots out the lawn laid first. `room` is sized from `area`, which must
// stay declared before it.
Planter::Planter(Complex& complex)
    : complex(complex),
      area(complex.grounds.site),
      room(int(area.Width() * PixelsPerMetre), int(area.Height() * PixelsPerMetre), PixelFormat::R8),
      dice(complex.id) {
    // Buildings and facilities all stand on paving, so the patches say it all.
    for (const Patch& patch : complex.grounds.patches)
        Paint(patch.outline, patch.kind == GroundMask::Grass ? colors::White : colors::Black);
}

void Planter::Spare(const Outline& outline) {
    Paint(outline, colors::Black);
}

void Planter::Row(Plant plant, const Path& path, float spacing) {
    for (const Place& place : Along(path, spacing))
        TryPlant(plant, place.position);
}

// The limit of 4 * count groves ends the search on full ground, so fewer than `count` may be
// planted. A tree's clump reaches 6 * 2 = 12 m from its centre and is densest in the middle,
// because distances are drawn evenly.
void Planter::Groves(Plant plant, int count) {
    constexpr int TriesPerGrove = 24;
    const float spread = 6 * SpeciesOf(plant).radius;
    for (int groves = 4 * count; groves > 0 && count > 0; --groves) {
        const Vec2 centre{dice.Range(area.min.x, area.max.x), dice.Range(area.min.y, area.max.y)};
        if (!IsFree(centre))
            continue;
        for (int i = 0; i < TriesPerGrove && count > 0; ++i) {
            const Place heading{centre, dice.Range(0, 360)};
            count -= TryPlant(plant, heading(Vec2(0, dice.Range(0, spread))));
        }
    }
}

void Planter::FrontGardens(float spacing) {
    constexpr float FromWall = 3;
    for (const Building& building : complex.buildings) {
        for (const Stack& stack : building.stacks) {
            const Outline corners = stack.footprint.Corners();
            if (!stack.IsCore())
                Row(Plant::Bush, Offset({corners[0], corners[1]}, FromWall), spacing);
        }
    }
}

bool Planter::TryPlant(Plant plant, Vec2 point) {
    const Species species = SpeciesOf(plant);
    const Outline crown = Footprint{{point}, Vec2(2 * species.radius)}.Ellipse();
    if (!IsFree(point) || !std::ranges::all_of(crown, [&](Vec2 edge) { return IsFree(edge); }))
        return false;
    Spare(crown);

    std::vector<Facility>& facilities = complex.grounds.facilities;
    // A species shares one facility, made at its first plant; insert gives back a valid iterator
    // even if the vector moves.
    auto planting = std::ranges::find(facilities, species.name, &Facility::name);
    if (planting == facilities.end())
        planting = facilities.insert(planting, {species.name, Facility::Shape::Points});
    planting->points.push_back(point);
    return true;
}

bool Planter::IsFree(Vec2 point) const {
    // On a site 180 m wide, x = 90 gives pixel 360, one past the last, so the upper edges need
    // their own test.
    const IVec2 pixel((point - area.min) * PixelsPerMetre);
    return area.Contains(point) && pixel.x < room.Width() && pixel.y < room.Height() &&
           room.Pixel(pixel.x, pixel.y).r > 0.5f;
}

void Planter::Paint(const Outline& outline, Color color) {
    MapPainter(room, area).Fill(outline, color);
}

}  // namespace plinth::sample
