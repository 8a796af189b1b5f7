#pragma once

#include "danji/interior/tool/DanjiToolHoRenderer.h"

namespace plinth::danji {

/// A building in the placement tool. It deals the room types' models, named "<room type id>_Level<level>", to its
/// units.
class DanjiToolDongRenderer final : public Component {
public:
    /// Makes the building pickable.
    void Begin() { Object().GetOrAddComponent<MeshCollider>(); }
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

    /// An object that holds a hull, without a material.
    static SceneObject& GenerateMesh(std::vector<Vec3> coordinates, Indices triangles);
    /// The wall through points that come in pairs, one above the other, and are numbered from `offset`.
    static Indices GetSideTriangles(std::size_t pointCount, std::uint32_t offset);

    // Filled by the tool.
    std::vector<Ref<DanjiToolHoRenderer>> Hos;
    std::vector<Ref<SceneObject>> DongPanels;
};

}  // namespace plinth::danji
