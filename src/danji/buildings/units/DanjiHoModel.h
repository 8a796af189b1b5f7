#pragma once

#include "danji/core/DanjiServices.h"
#include "data/records/DanjiHoModelData.h"
#include "data/records/DanjiHoTransformData.h"
#include "engine/math/Shapes.h"

#include <functional>
#include <span>
#include <unordered_map>

namespace plinth::inline engine {
class Renderer;
class SceneObject;
enum class ShadowMode;
}  // namespace plinth::inline engine

namespace plinth::danji {

class DanjiHoModelInterior;
class DanjiHoRenderer;
class LevelParts;
enum class LevelSource;

/// The interior of one unit: a level for each of its floors, and their placements.
///
/// Levels are built once for a room type and move to the unit that asked last. A level that is not there, or not
/// within the unit's range, answers with nothing, zero or false.
class DanjiHoModel {
public:
    /// `placements` are by level; levels beyond them are placed neutrally.
    DanjiHoModel(const DanjiServices& services, DanjiHoRenderer& ho, const Placements& placements);

    /// From the room type's ground plan; unless it has a record for each level, the model is empty.
    void Generate(std::span<const DanjiHoModelData> records);
    /// From the room type's bundle models, which go back to their pool.
    void SetHoModels(const std::vector<Ref<SceneObject>>& models);
    /// Destroys the room type's levels, for all its units.
    void End();

    bool HasHoModel() const;
    /// The shown level has an interior, if only the empty one.
    bool HasHoModelFloor() const { return Level(activeFloorIndex) != nullptr; }
    /// Some level has no walls.
    bool HasEmptyHoModelMesh() const;

    void ShowHoModel(bool show);
    int ActiveFloorIndex() const { return activeFloorIndex; }
    void SetActiveFloorIndex(int level);

    DanjiHoModelInterior* Level(int level) const;
    /// In model coordinates; see `HoModelVertexToWorld`.
    std::span<const WindowPoint> WindowPoints(int level) const;
    const DanjiHoTransformData& Placement(int level) const;
    float GetTransformScale(int level) const { return Placement(level).Scale; }
    float GetAngle(int level) const;
    Vec3 HoModelVertexToWorld(Vec3 vertex, int level) const;

    /// Of the level's walls, wherever they are now.
    Bounds GetHoModelingBounds(int level) const;
    /// Of the level's walls as they stood in this unit; tight, also when they are turned.
    Bounds GetGeneratedHoModelingBounds(int level) const;
    Bounds GetGeneratedHoModelingBounds() const { return GetGeneratedHoModelingBounds(activeFloorIndex); }
    /// The height of the eye on the shown level.
    float GetYPosition() const;

    /// Of everything in the unit, until they are restored.
    void DisableAllRendererShadow();
    void RestoreAllRendererShadow();

private:
    struct Slot {
        DanjiHoTransformData placement;
        Ref<DanjiHoModelInterior> level;
        Bounds bounds;
    };

    const DanjiHoMeta& Meta() const;
    bool HasSlot(int level) const { return level >= 0 && level < std::ssize(slots); }
    const Renderer* WallOf(int level) const;
    bool AttachCached();
    void Build(int floor, LevelSource source, std::vector<WindowPoint> windowPoints,
               const std::function<void(LevelParts&)>& build);
    void BuildEmpty(int floor);
    void Adopt(DanjiHoModelInterior& level);
    void Attach(DanjiHoModelInterior& level);

    const DanjiServices& services;
    DanjiHoRenderer& ho;
    std::vector<Slot> slots;
    int activeFloorIndex = 0;
    std::unordered_map<Ref<Renderer>, ShadowMode> originShadowModes;
};

/// The level that a bundle model named "<room type id>_Level<level>" stands for; 0 when its name gives none.
int LevelOfModel(std::string_view modelName, int roomTypeId);

}  // namespace plinth::danji
