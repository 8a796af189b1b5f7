#pragma once

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <unordered_map>
#include <vector>

namespace plinth::inline engine {
class Animator;
class MeshRenderer;
class VirtualCamera;
}  // namespace plinth::inline engine

namespace plinth::modelhouse {

/// The resort's twelve areas; the value indexes an area's viewpoint, highlight, marker and photos.
enum class ResortAreaNames {
    Tower,
    Terrace,
    SkyLounge,
    InfinityPool,
    Golf,
    Fitness,
    Shop,
    Condominium,
    DivingPool,
    WaterPark,
    Glamping,
    RuinsPark,
};
constexpr auto EnumNames(ResortAreaNames) {
    return std::array{"Tower", "Terrace",     "SkyLounge",  "InfinityPool", "Golf",     "Fitness",
                      "Shop",  "Condominium", "DivingPool", "WaterPark",    "Glamping", "RuinsPark"};
}
constexpr int ResortAreaCount = 12;

/// The colour that a material of the resort is tinted by: "_BaseColor" where its shader has one, else "_ColorDeep".
PropertyId ResortColorProperty(const Material& material);

/// Trees to be merged: each one's mesh, sub-mesh, placement and vertex count, in the order found.
struct TreePart {
    std::size_t tree;
    std::size_t subMesh;
    std::size_t vertices;
};
/// Cuts a run of parts of one parent and material into groups whose vertices stay within a 16-bit index: a part that
/// would bring its group above `MaxVertices` begins the next. Gives each part's group number.
std::vector<int> GroupTreeParts(std::span<const TreePart> parts);

/// The miniature of the resort beside the development, which the resort viewer shows. When it starts it merges its
/// many trees into a few meshes and records the colour of every material, so that the viewer can tint it for the
/// night and for a highlight and bring it back.
class ModelhouseResort : public Component {
public:
    /// The highest vertex index that a 16-bit index buffer leaves for a mesh.
    static constexpr std::size_t MaxVertices = 65534;

    void Describe(Fields& fields) override;

    /// Merges the trees under "Offset", per parent and material; every call starts afresh with the trees there now.
    void CombineTree();
    /// Shows or hides the escape area, where the model has one.
    void SetActiveEscapeArea(bool active);
    /// What the viewer lacks to take its camera to `area` and back again; empty when nothing is missing.
    std::string_view MissingForArea(int area) const;
    /// The active mesh renderers under "Offset".
    std::vector<Ref<MeshRenderer>> OffsetRenderers() const;

    std::vector<Ref<SceneObject>> CamTransforms;
    std::vector<Ref<SceneObject>> highlightObjects;
    /// The merged trees.
    std::vector<Ref<SceneObject>> TreesObjects;
    std::vector<Ref<SceneObject>> spotLights;
    Ref<VirtualCamera> startVirtualCamera, finishVirtualCamera;
    Ref<Animator> FillInAnimator;
    Ref<SceneObject> CameraPath;
    std::vector<Ref<MeshRenderer>> WindowRenderers;
    /// Full-screen pictures of the sky lounge and of the pool, which the viewer shows over their area views.
    std::vector<TexturePtr> viewportPictures;
    /// Every material instance as it was authored.
    std::unordered_map<const Material*, Color> baseColors;

private:
    void Start() override;
    void RecordBaseColors();
};

}  // namespace plinth::modelhouse
