/*
 * Takes over the mesh and materials handed to a renderer, and adds the mesh to the fields its base
 * class describes.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Fields.h"

namespace plinth::inline engine {

void MeshRenderer::Construct(MeshPtr sharedMesh, std::vector<MaterialPtr> sharedMaterials) {
    mesh = std::move(sharedMesh);
    materials = std::move(sharedMaterials);
}

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", mesh);
}

}  // namespace plinth::inline engine
