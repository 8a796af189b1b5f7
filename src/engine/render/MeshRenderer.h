#pragma once

#include "engine/render/Renderer.h"

namespace plinth::inline engine {

/// Draws a mesh at its object's place. Renderers with the same mesh and material are drawn together.
class MeshRenderer : public Renderer {
public:
    void Construct(MeshPtr sharedMesh, MaterialPtr material) {
        Construct(std::move(sharedMesh), std::vector{material});
    }
    void Construct(MeshPtr sharedMesh, std::vector<MaterialPtr> sharedMaterials);

    void Describe(Fields& fields) override;

    /// Shared; changes to it show at once. May be null or empty.
    MeshPtr mesh;

private:
    const Mesh* CurrentMesh() const override { return mesh.get(); }
};

}  // namespace plinth::inline engine
