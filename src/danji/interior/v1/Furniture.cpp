/*
 * Puts catalogue furniture where a level's model has rough blocks for beds, couches and tables.
 * Beds are paired from head and mattress pieces, while couches and tables come from outlines of
 * clustered pieces. Each is copied by `Place`, turned by the shape of its block, moved against a
 * wall if it is a bed or couch, and at last lowered by `StandOnFloorUnder`. The rays need the
 * colliders of the level's shell, so that has to be built before.
 */
#include "danji/interior/LevelLights.h"
#include "danji/interior/v1/ModelSteps.h"
#include "engine/physics/Collider.h"

namespace plinth::danji {

namespace {

constexpr float UnitsPerMetre = 100;
constexpr float ClusterReach = 400;
constexpr float BedProbeRadius = 30;
// A ray along the very face of a wall may miss the floor that ends there.
constexpr float WallClearance = 1;
constexpr float LargeTableArea = 110;

SceneObject& Place(const ModelBuild& build, SceneObject& source, Vec3 position, Vec3 forward) {
    SceneObject& piece = build.level.AddCopy(ObjectGroup::Furniture, source, ShadowMode::Off);
    piece.SetName(source.Name());
    piece.SetLocalScale(Vec3(UnitsPerMetre));
    piece.SetPosition(position);
    // Without its vertical part the direction cannot tilt the piece.
    piece.SetForward(WithY(forward, 0));
    return piece;
}

// Changes only the height, and leaves the piece where it is when the ray meets nothing. The point
// may differ from the piece's own position, which for a bed or couch can lie at a wall.
void StandOnFloorUnder(const ModelBuild& build, SceneObject& piece, Vec3 point) {
    if (const RaycastHit floor = build.Cast(point, axis::Down))
        piece.SetPosition(WithY(piece.Position(), floor.point.y));
}

/// Passes through other levels, which may stand where this one is built.
RaycastHit FindWallBehindBed(const LevelParts& level, const Ray& path, DanjiLayer layer) {
    RaycastHit hit = Physics::SphereCast(path, BedProbeRadius, Infinity, LayerMask::Of(layer));
    if (!hit || hit.Object().IsWithin(level.Pivot()))
        return hit;

    // Disabled, the foreign collider lets the same cast reach what is behind it. Each level of the
    // recursion turns its own collider on again, so the scene is as before once the search
    // returns.
    hit.collider->SetEnabled(false);
    RaycastHit beyond = FindWallBehindBed(level, path, layer);
    hit.collider->SetEnabled(true);
    return beyond;
}

/// Heads and mattresses are paired by their order.
void AddBeds(const ModelBuild& build, const std::string& name, SceneObject& source, DanjiLayer wallLayer) {
    const std::vector<Points> heads = build.model.PiecesOf(name + "_frame");
    const std::vector<Points> mattresses = build.model.PiecesOf(name + "_mattless");
    if (heads.size() != mattresses.size())
        throw std::invalid_argument("the heads and mattresses of " + name + " do not pair up");

    for (std::size_t i = 0; i < heads.size(); ++i) {
        const Vec3 middle = Bounds::Of(mattresses[i]).Center();
        // The bed faces away from its head, and the search for a wall goes the other way, past the
        // head.
        const Vec3 towardsHead = Normalized(Bounds::Of(heads[i]).Center() - middle);
        SceneObject& bed = Place(build, source, middle, -towardsHead);

        if (const RaycastHit wall = FindWallBehindBed(build.level, {middle, towardsHead}, wallLayer)) {
            // Half the length is kept between the wall and the bed's origin. With a length of 200
            // and a wall met 150 straight ahead, the origin moves 50 towards the head. Without a
            // wall the bed stays at the mattress's middle.
            const float length = bed.Child(0).Require<MeshRenderer>().mesh->LocalBounds().Size().y;
            bed.SetPosition(wall.point - towardsHead * (length / 2));
        }
        StandOnFloorUnder(build, bed, middle);
    }
}

void AddCouch(const ModelBuild& build, const FurnitureOutline& outline) {
    // The longest side of the outline runs along the couch, so the level direction across it
    // points to the back or the front. Which of the two is the back is decided by the nearer wall.
    const Vec3 right = Cross(axis::Up, Normalized(FindLongestVector(outline.hull)));
    const RaycastHit onRight = build.Cast(outline.center, right), onLeft = build.Cast(outline.center, -right);
    // With walls 120 to the right and 40 to the left, the couch goes to the left one and faces
    // right. A tie goes to the right; with no wall at all the couch stays at the outline's centre.
    const bool leftIsNearer = onLeft && (!onRight || onLeft.distance < onRight.distance);
    const RaycastHit& wall = leftIsNearer ? onLeft : onRight;
    const Vec3 forward = leftIsNearer ? right : -right;

    SceneObject& couch = Place(build, *build.recipe.assets.CouchV1, wall ? wall.point : outline.center, forward);
    StandOnFloorUnder(build, couch, couch.Position() + forward * WallClearance);
    GenerateLivingRoomLight(build.level, build.recipe.common, couch, "cuoch", build.Base() + RoomLightHeight);
}

void AddTable(const ModelBuild& build, const FurnitureOutline& outline) {
    const InteriorV1Assets& assets = build.recipe.assets;
    // An area of exactly 110 already gets the large table; an unknown one is passed as 0 and gets
    // the small.
    SceneObject& source = *(build.recipe.exclusiveArea < LargeTableArea ? assets.TableSmallV1 : assets.TableLargeV1);
    SceneObject& table = Place(build, source, outline.center, Cross(FindLongestVector(outline.hull), axis::Up));
    StandOnFloorUnder(build, table, outline.center);
}

}  // namespace

void AddFurniture(const ModelBuild& build) {
    AddBeds(build, "bed_large", *build.recipe.assets.BedLargeV1, DanjiLayer::HoModel);
    AddBeds(build, "bed_small", *build.recipe.assets.BedSmallV1, DanjiLayer::HoProjection);

    for (const ModelPart& part : build.model.Named("couch"))
        for (const FurnitureOutline& outline : FindOutlines(part.Pieces(), ClusterReach))
            AddCouch(build, outline);
    for (const ModelPart& part : build.model.Named("table"))
        for (const FurnitureOutline& outline : FindOutlines(part.Pieces(), ClusterReach))
            AddTable(build, outline);
}

}  // namespace plinth::danji
