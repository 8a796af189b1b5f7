/*
 * Takes a level's model apart into one part per material and finds those parts by name. The
 * constructor pairs each material with the sub-mesh of the same index. Parts handed out by `Named`
 * are copies that still share their meshes, so a step that reshapes a mesh changes it for later
 * steps too.
 */
#include "danji/interior/v1/ModelParts.h"

#include "danji/core/catalogue/StaticAssetStrings.h"
#include "danji/interior/v1/MeshFilterExt.h"
#include "engine/geometry/MeshExtensions.h"
#include "engine/render/MeshRenderer.h"

namespace plinth::danji {

std::vector<Points> ModelPart::Pieces() const {
    std::vector<Points> pieces;
    // Worked out anew on each call, from the mesh as it is then. Going through the triangles
    // leaves out unused vertices, and repeats a corner for each triangle that has it.
    for (const MeshFilterExt::Piece& piece : MeshFilterExt::GetSubmeshGroup(*mesh, 0)) {
        Points& corners = pieces.emplace_back();
        for (const std::uint32_t index : piece.triangles)
            corners.push_back(piece.vertices[index]);
    }
    return pieces;
}

ModelParts::ModelParts(SceneObject& model) {
    const auto& renderer = model.Require("LOD/Level1").Child(0).Require<MeshRenderer>();
    if (!renderer.mesh)
        throw MissingReference(renderer.Object().Path() + " has no mesh");

    for (int i = 0; i < std::ssize(renderer.materials); ++i) {
        const MeshPtr mesh = MeshExtensions::GetSubmesh(*renderer.mesh, i);
        // Sub-meshes without triangles or without a material are left out, so `Name` can rely on
        // the material.
        if (mesh && mesh->TriangleCount() > 0 && renderer.materials[i])
            parts.push_back({mesh, renderer.materials[i]});
    }
}

std::vector<ModelPart> ModelParts::Named(std::span<const std::string_view> names) const {
    std::vector<ModelPart> found;
    for (const ModelPart& part : parts)
        if (StaticAssetStrings::IsOneOf(names, part.Name()))
            found.push_back(part);
    return found;
}

// Pieces come in the order of the parts and, within a part, of their first triangles; beds rely on
// this to pair heads with mattresses.
std::vector<Points> ModelParts::PiecesOf(std::string_view name) const {
    std::vector<Points> pieces;
    for (const ModelPart& part : Named(name))
        std::ranges::move(part.Pieces(), std::back_inserter(pieces));
    return pieces;
}

}  // namespace plinth::danji
