#pragma once

#include "danji/tool/DanjiToolHoRenderer.h"
#include "data/records/DanjiData.h"
#include "data/records/DanjiDongHoData.h"
#include "engine/render/Camera.h"

namespace plinth::danji {

/// A building in the placement tool. It deals the room types' models, named "<room type id>_Level<level>", to its
/// units.
class DanjiToolDongRenderer final : public Component {
public:
    /// The building's records; the tool keeps them alive as long as this.
    void SetData(BuildingId buildingId, const DanjiBuildingData& buildingData,
                 std::span<const DanjiHoTransformData> hoTransformDatas);
    /// Makes the building pickable.
    void Begin();
    /// Destroys the panels.
    void End();

    /// Each unit takes one model of every level of its room type out of `models`, while there are any.
    void SetHoModels(std::vector<Ref<SceneObject>>& models);
    /// Each unit that has a number gets copies of its room type's templates, one for each of its levels.
    void LoadHoModelTemplates(std::span<const Ref<SceneObject>> templates);
    /// Those of all units, shown or not.
    std::vector<Ref<SceneObject>> GetHoModels() const;

    int GetHoCountByRoomTypes(std::span<const int> roomTypeIds) const;
    /// None when its object draws nothing.
    std::optional<Bounds> WorldBounds() const;
    std::optional<Vec3> Center() const;

    /// Whether the points are closer than `epsilon` along each axis.
    static bool IsNearByZero(Vec3 source, Vec3 dest, float epsilon);

    /// An object that holds a hull, without a material.
    static SceneObject& GenerateMesh(std::vector<Vec3> coordinates, Indices triangles);
    /// The wall through points that come in pairs, one above the other, and are numbered from `offset`.
    static Indices GetSideTriangles(std::size_t pointCount, std::uint32_t offset);

    const DanjiBuildingData* BuildingData = nullptr;
    BuildingId Id = 0;
    std::span<const DanjiHoTransformData> HoTransformDatas;
    Ref<Camera> MainCamera;

    // Filled by the tool.
    std::vector<Ref<DanjiToolHoRenderer>> Hos;
    std::vector<Ref<SceneObject>> DongPanels;
};

}  // namespace plinth::danji
