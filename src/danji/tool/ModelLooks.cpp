/*
 * Keeps one list of materials for each look of a level's model. Prepare derives them all from the
 * finest detail, and Apply puts the chosen list on every detail that exists.
 */
#include "danji/tool/ModelLooks.h"

namespace plinth::danji {

namespace {

constexpr std::string_view DetailPaths[] = {"LOD/Level1", "LOD/Level2", "LOD/Level3"};
constexpr Color ForegroundColor = Color::Hex(0xD7D7D7);

Ref<MeshRenderer> RendererAt(SceneObject& model, std::string_view path) {
    const Ref<SceneObject> detail = model.FindChild(path);
    return detail ? detail->GetComponentInChildren<MeshRenderer>(Inactive::Include) : nullptr;
}

std::vector<MaterialPtr> Tinted(std::vector<MaterialPtr> materials, Color color) {
    for (MaterialPtr& material : materials) {
        // Empty slots stay, so that the list keeps its order and length. The others are cloned, as
        // colouring the shared material would change the model's own look too.
        if (material) {
            material = material->Clone();
            material->SetColor(color);
        }
    }
    return materials;
}

}  // namespace

void ModelLooks::Prepare(SceneObject& model, std::optional<Color> roomTypeColor) {
    // An existing entry is kept, so a repeated call does not mistake tinted materials for the
    // model's own. The reference stays valid, because inserting into a map does not move its
    // elements.
    const auto& own = materials.try_emplace(ModelLook::Own, FinestDetail(model).materials).first->second;
    materials.try_emplace(ModelLook::Listed, Tinted(own, colors::White));
    materials.try_emplace(ModelLook::Foreground, Tinted(own, ForegroundColor));
    if (roomTypeColor)
        materials.try_emplace(ModelLook::RoomType, Tinted(own, *roomTypeColor));
}

void ModelLooks::Apply(SceneObject& model, ModelLook look) const {
    const auto found = materials.find(look);
    if (found == materials.end())
        return;

    for (const std::string_view path : DetailPaths)
        if (const Ref<MeshRenderer> renderer = RendererAt(model, path))
            renderer->materials = found->second;
}

MeshRenderer& FinestDetail(SceneObject& model) {
    return *RendererAt(model, DetailPaths[0]);
}

}  // namespace plinth::danji
