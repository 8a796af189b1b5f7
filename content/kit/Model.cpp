#include "content/kit/Model.h"

#include "engine/geometry/MeshExtensions.h"

namespace plinth::content {

Model& Model::Add(const std::string& material, Shape shape) {
    if (shape.AsMesh().TriangleCount() == 0)
        return *this;

    const std::size_t slot = std::ranges::find(materials, material) - materials.begin();
    if (slot == materials.size()) {
        materials.push_back(material);
        shapesByMaterial.emplace_back();
    }
    shapesByMaterial[slot].push_back(std::move(shape));
    return *this;
}

Model& Model::Add(const Model& other, const Mat4& placement) {
    for (std::size_t slot = 0; slot < other.materials.size(); ++slot)
        Add(other.materials[slot], Shape::Join(other.shapesByMaterial[slot]).Transformed(placement));
    return *this;
}

MeshPtr Model::ToMesh() const {
    std::vector<CombineInstance> parts;
    parts.reserve(shapesByMaterial.size());
    for (const std::vector<Shape>& shapes : shapesByMaterial)
        parts.push_back({std::make_shared<Mesh>(Shape::Join(shapes).AsMesh())});
    return MeshExtensions::CombineAsSubMeshes(parts);
}

}  // namespace plinth::content
