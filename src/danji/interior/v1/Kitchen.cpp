/*
 * Reshapes the counter, sink and cabinets of a model so that they meet, and keeps them as the
 * level's furniture. `Flatten` reduces the counter to two heights, and `AddKitchen` fits the sink
 * and the cabinets to that slab. The parts share their meshes with the build's model, so the
 * heights must be changed before `Keep` shifts the meshes down to the origin.
 */
#include "danji/interior/v1/ModelSteps.h"

#include <map>
#include <set>

namespace plinth::danji {

namespace {

/// The heights of the underside and the top of a counter.
struct Slab {
    float bottom = 0, top = 0;
};

// Brings heights to three decimals, so that values such as 85.0004 and 85 become equal keys in the
// set and map below.
float Rounded(float height) {
    return float(std::nearbyint(double(height) * 1000) / 1000);
}

void ChangeHeights(Mesh& mesh, const std::function<float(float)>& heightFor) {
    std::vector<Vec3> positions = mesh.Positions();
    for (Vec3& position : positions)
        position.y = heightFor(position.y);
    mesh.SetPositions(std::move(positions));
}

/// Brings all pieces of a counter to its two lowest heights.
Slab Flatten(const ModelPart& plate) {
    std::set<float> heights;
    for (const Vec3& position : plate.mesh->Positions())
        heights.insert(Rounded(position.y));
    if (heights.size() < 2)
        throw std::invalid_argument("a kitchen counter has no thickness");
    // The set is sorted, so its first two entries are the lowest heights.
    const Slab slab{*heights.begin(), *std::next(heights.begin())};

    std::map<float, float> flattened;
    for (const Points& piece : plate.Pieces()) {
        const Bounds bounds = Bounds::Of(piece);
        for (const Vec3& corner : piece) {
            const float y = Rounded(corner.y);
            // Each height goes to the slab's top or bottom by the nearer end of its own piece, the
            // middle counting as bottom. Pieces at 80 to 84 and 100 to 104 give a slab of 80 to
            // 84, with 100 lowered to 80 and 104 to 84. If pieces share a height, the first one
            // decides.
            flattened.try_emplace(y, y - Rounded(bounds.min.y) > Rounded(bounds.max.y) - y ? slab.top : slab.bottom);
        }
    }
    ChangeHeights(*plate.mesh, [&](float y) {
        const auto found = flattened.find(Rounded(y));
        return found == flattened.end() ? slab.top : found->second;
    });
    return slab;
}

void HangFrom(const Slab& slab, Mesh& sink) {
    // The depth is measured before the change and kept by it: a sink from 60 to 90 under a slab
    // top of 84 ends up from 54 to 84.
    const float depth = sink.LocalBounds().Size().y;
    ChangeHeights(sink, [&](float y) { return Rounded(y) > slab.top ? slab.top : slab.top - depth; });
}

void Keep(const ModelBuild& build, const ModelPart& part) {
    // With its origin on the level's floor, it stays there when it is stretched.
    part.mesh->Transform(TRS(axis::Down * build.Base()));
    const MeshRenderer& kept =
        build.level.AddMesh(ObjectGroup::Furniture, part.Name(), part.mesh, part.material, ShadowMode::Off);
    // Undoes the shift of the mesh. On level 2 the base is 600, so a counter at 684 has 84 in its
    // mesh; a stretch by 1.25 takes it to 705 instead of 855.
    kept.Object().SetLocalPosition(axis::Up * build.Base());
}

}  // namespace

void AddKitchen(const ModelBuild& build) {
    const std::vector<ModelPart> sinks = build.model.Named("sink_basin"), plates = build.model.Named("chest_plate"),
                                 bodies = build.model.Named("chest_body");

    Slab slab;
    for (const ModelPart& plate : plates)
        slab = Flatten(plate);
    // Zeros mean that no counter was found, and sink and cabinets then keep their heights. With
    // several counters the last one sets the slab, and just the last sink and cabinet part are
    // fitted to it.
    if (slab.bottom != 0 && slab.top != 0) {
        if (!sinks.empty())
            HangFrom(slab, *sinks.back().mesh);
        if (!bodies.empty())
            ChangeHeights(*bodies.back().mesh, [&](float y) { return Rounded(y) > slab.bottom ? slab.bottom : y; });
    }

    for (const auto* parts : {&sinks, &plates, &bodies})
        for (const ModelPart& part : *parts)
            Keep(build, part);
}

}  // namespace plinth::danji
