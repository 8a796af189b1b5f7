#pragma once

#include "danji/buildings/DanjiRoomTypeHelper.h"
#include "danji/tool/ModelLooks.h"
#include "data/records/DanjiHoTransformData.h"
#include "data/records/ItemData.h"
#include "engine/physics/Collider.h"

namespace plinth::danji {

/// A unit in the placement tool: its box, with its room type's downloaded models fitted into it by placements that
/// can be changed. Unlike the viewer, it stretches a model to the unit's whole height.
///
/// Asking about a level that the unit does not have throws `std::out_of_range`.
class DanjiToolHoRenderer final : public Component {
public:
    /// Comes first. Every level starts with the neutral placement.
    void SetData(BuildingId buildingId, DanjiHoData unit);
    const DanjiHoData& Data() const { return data; }
    void SetItemData(std::vector<ItemData> listings) { itemDatas = std::move(listings); }

    /// Makes the unit's box and its collider.
    void GenerateMesh(MaterialPtr material);
    /// None before `GenerateMesh`.
    std::optional<Bounds> WorldBounds() const;
    bool IsSelected() const { return collider && !collider->Enabled(); }
    /// Gives the box a see-through shade of the room type's colour.
    void UpdateColor();
    void SetChecked(bool value);
    bool Checked() const { return checked; }

    /// Fits a model to the level that its name tells, coloured and hidden. One for a level that is not there is
    /// ignored.
    void SetHoModel(SceneObject& model);
    /// Likewise, but shown and as it is.
    void SetHoModelForTool(SceneObject& model);
    int GetFloorIndexByTemplateName(std::string_view name) const;
    bool HasHoModel() const;
    /// Some level has no model, or one without a mesh.
    bool HasEmptyHoModelMesh() const;
    void ApplyLook(ModelLook look);

    /// By level; those beyond the unit's levels are ignored.
    void SetTransformDataSet(std::span<const DanjiHoTransformData> placements);
    void SetTransformData(const DanjiHoTransformData& placement, int level);
    const DanjiHoTransformData& GetTransformData(int level) const { return levels.at(level).placement; }
    /// Fits all models again.
    void ApplyTransformData();
    float GetAngle(int level) const;
    Mat4 GetTransformMatrix(int level) const;
    Vec3 HoModelVertexToWorld(Vec3 vertex, int level) const;
    /// As the level's model stood when it was handed over.
    Bounds GetHoModelingBounds(int level) const { return levels.at(level).bounds; }

    /// The box and all models.
    void Show(bool show);
    /// With a level, the others are hidden.
    void ShowModels(bool show, std::optional<int> only = {});
    void ShowModelByFloorIndex(int level, bool show);
    int GetActiveFloorIndex() const { return activeFloorIndex; }

    // Set by the tool.
    MaterialPtr CheckedMaterial;
    RoomTypeColors ColorByRoomType;

private:
    struct Level {
        DanjiHoTransformData placement;
        Ref<SceneObject> model;
        /// What moves the model's own coordinates to its middle.
        Vec3 centering{0};
        Bounds bounds;
        float initialAngle = 0;
        ModelLooks looks;
    };

    bool HasLevel(int level) const { return level >= 0 && level < std::ssize(levels); }
    Level* Place(SceneObject& model);
    void Fit(int level);
    float Height() const;
    Vec3 Origin(int level, float bottom) const;
    Vec3 Scale(int level) const;
    std::optional<Color> RoomTypeColor() const;

    DanjiHoData data;
    std::vector<ItemData> itemDatas;
    std::vector<Level> levels;
    int activeFloorIndex = 0;

    Ref<MeshRenderer> box;
    Ref<MeshCollider> collider;
    MaterialPtr normalMaterial;
    bool checked = false;
};

}  // namespace plinth::danji
