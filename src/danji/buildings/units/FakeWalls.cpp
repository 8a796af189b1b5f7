/*
 * Measures the selected building in heights of the level's wall and stretches wall meshes to fill
 * it. ShowAround first places the copies above and below, which are kept in `top` and `bottom` and
 * reused, then goes through the units on the same floor and adds a copy for each other line that
 * has a built interior. Hide only switches the objects off, while Clear destroys them and empties
 * the references, so that the next ShowAround makes new ones.
 */
#include "danji/buildings/units/FakeWalls.h"

#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/DanjiRenderer.h"
#include "danji/buildings/units/DanjiHoModel.h"
#include "danji/buildings/units/DanjiHoModelInterior.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/buildings/units/UnitModels.h"
#include "danji/core/IDanjiSelection.h"
#include "danji/core/LoadedDanji.h"
#include "danji/core/catalogue/DanjiStaticAssets.h"
#include "danji/core/catalogue/InteriorAssets.h"
#include "danji/interior/LevelPlacement.h"

#include <fmt/format.h>
#include <unordered_set>

namespace plinth::danji {

namespace {

// In wall heights for each level; keeps the wall from below clear of an upper level's floor.
constexpr float ShorteningPerLevel = 0.05f;
// A unit whose middle is within this many metres of the level's is the one that the level stands in.
constexpr float SamePlaceDistance = 1;

const MaterialPtr& FakeWallMaterial(const DanjiServices& services) {
    return services.danji.StaticAssets().interior->FakeWall;
}

/// Null unless the room type has been built, with walls.
const DanjiHoModelInterior* FirstLevelOf(const DanjiServices& services, int roomTypeId) {
    // Searching with find adds no entry for a type that has not been built. The first level is
    // read unchecked, so a stored list must not be empty.
    const auto& cache = services.buildings->Models().GeneratedModel;
    const auto levels = cache.find(roomTypeId);
    const DanjiHoModelInterior* first = levels == cache.end() ? nullptr : levels->second.front().Get();
    return first && !first->IsEmptyModel() ? first : nullptr;
}

}  // namespace

void FakeWalls::ShowAround(DanjiHoRenderer& unit) {
    const Ref<DanjiDongRenderer>& dong = services.selection.SelectedDong();
    const Bounds level = parts.Wall()->WorldBounds();
    // The wall's height is the divisor below, so a flat or empty wall has to stop here.
    if (!dong || level.Size().y <= 0)
        return;

    const Bounds building = dong->WorldBounds();
    // For a level from 10 to 13 in a building from 0 to 40, this is 27 / 3 = 9 and `below` is 10 /
    // 3, about 3.33. Adding 1 for the level itself gives 13.33 walls, the full 40.
    const float above = (building.max.y - level.max.y) / level.Size().y;
    const float below = (level.min.y - building.min.y) / level.Size().y;
    PlaceInLine(top, "top", level.max.y, above, 0);
    PlaceInLine(bottom, "bottom", building.min.y, below, ShorteningPerLevel * float(floor));
    AddOtherLines(*dong, unit, above + below + 1);
}

void FakeWalls::Hide() {
    for (const Ref<SceneObject>& wall : {top, bottom})
        if (wall)
            wall->SetActive(false);
    for (const Ref<SceneObject>& wall : walls)
        if (wall)
            wall->SetActive(false);
}

void FakeWalls::Clear() {
    for (Ref<SceneObject>* wall : {&top, &bottom})
        DestroyImmediate(std::exchange(*wall, nullptr));
    for (const Ref<SceneObject>& wall : std::exchange(walls, {}))
        DestroyImmediate(wall);
}

void FakeWalls::PlaceInLine(Ref<SceneObject>& wall, const char* name, float bottom, float heightInWalls,
                            float shortening) {
    const MeshPtr& mesh = parts.Wall()->mesh;
    if (!wall) {
        wall = parts.AddMesh(ObjectGroup::FakeWall, name, mesh, FakeWallMaterial(services), ShadowMode::On).Object();
        wall->SetLayer(DanjiLayer::HoModel);
    }
    // Each call starts from the parent's origin again, so repeated calls do not add up their
    // shifts.
    wall->SetLocalPosition(Vec3(0));
    wall->SetPosition(WithY(wall->Position(), bottom));
    // Stretching moves the mesh's foot away from the object's origin. With min.y at -1.5, 4 walls
    // and no shortening, the foot lies 6 below, so the object rises by 6.
    wall->SetLocalPosition(wall->LocalPosition() + axis::Down * heightInWalls * mesh->LocalBounds().min.y);
    wall->SetLocalScale({1, heightInWalls - shortening, 1});
}

void FakeWalls::AddOtherLines(const DanjiDongRenderer& dong, DanjiHoRenderer& unit, float heightInWalls) {
    const Vec3 middle = parts.Wall()->WorldBounds().Center();
    std::unordered_set<int> covered{unit.LineNumber()};

    for (const Ref<DanjiHoRenderer>& other : dong.Hos()) {
        if (other->IsEmpty() || other->Floor() != unit.Floor() || covered.contains(other->LineNumber()))
            continue;

        const Vec3 apart = glm::abs(other->Center() - middle);
        // A line counts as covered only once a wall stands on it, so if one unit has no built
        // interior, another on the same line may still supply it. Height is left out of the
        // distance.
        if (std::max(apart.x, apart.z) >= SamePlaceDistance && AddOtherLine(*other, unit.Object(), heightInWalls))
            covered.insert(other->LineNumber());
    }
}

bool FakeWalls::AddOtherLine(const DanjiHoRenderer& other, SceneObject& parent, float heightInWalls) {
    const DanjiHoMeta& meta = other.Data().meta;
    const DanjiHoModelInterior* level = FirstLevelOf(services, meta.룸타입id);
    if (!level)
        return false;

    const DanjiHoTransformData& placement = other.Model().Placement(0);
    SceneObject& stand = SceneObject::Create(fmt::format("Fakewall_{} [{}]", meta.호, meta.룸타입id), parent);
    stand.SetPosition(WithY(other.Center(), parent.Position().y) + PlacedOffset(placement));
    stand.SetLocalEulerAngles({0, PlacedAngle(placement, InitialAngle(level->WindowPoints(), meta.향)), 0});
    stand.SetLocalScale(PlacedScale(placement, level->VerticalScale()));

    const MeshPtr& mesh = level->Parts().Wall()->mesh;
    SceneObject& wall = SceneObject::Create("Wall", stand);
    // Puts the mesh's horizontal middle on the stand, so that the stand's turn and scale work
    // about the unit's centre and not the mesh's origin.
    wall.SetLocalPosition(WithY(-mesh->LocalBounds().Center(), 0));
    wall.SetLocalScale({1, heightInWalls, 1});
    InitRenderer(wall.AddComponent<MeshRenderer>(mesh, FakeWallMaterial(services)), ShadowMode::On);

    // Only the stand is kept, since the wall hangs below it and is hidden or destroyed with it.
    walls.emplace_back(stand);
    return true;
}

}  // namespace plinth::danji
