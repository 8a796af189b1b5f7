#pragma once

#include "danji/interior/v1/Measures.h"
#include "engine/geometry/Mesh.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace plinth::danji {

/// One sub-mesh of a level's model. The name of its material says what it is.
struct ModelPart {
    MeshPtr mesh;
    MaterialPtr material;

    const std::string& Name() const { return material->name; }
    /// Its loose pieces, each as the corners of its triangles.
    std::vector<Points> Pieces() const;
};

/// A level's model, taken apart. The meshes are copies, free to be changed.
class ModelParts {
public:
    /// Throws `MissingReference` when the model has no mesh under "LOD/Level1".
    explicit ModelParts(SceneObject& model);

    /// In the model's order.
    std::vector<ModelPart> Named(std::span<const std::string_view> names) const;
    std::vector<ModelPart> Named(std::string_view name) const { return Named({&name, 1}); }
    /// The pieces of all parts of that name.
    std::vector<Points> PiecesOf(std::string_view name) const;

private:
    std::vector<ModelPart> parts;
};

}  // namespace plinth::danji
