/*
 * Finds meshes and skeletons by path inside parsed model files. Both `Load` functions get a
 * `ModelFile` from the source, which takes over an already decoded model or else parses the file,
 * and then pick their part of it. A part that is not there throws `AssetError`.
 */
#include "engine/assets/AssetSource.h"
#include "engine/assets/DecodedFiles.h"
#include "engine/geometry/Gltf.h"
#include "engine/geometry/Primitives.h"

#include <fmt/format.h>

namespace plinth::inline engine {

namespace {

/// A file is parsed once, however many of its meshes are named.
struct ModelFile {
    static std::shared_ptr<ModelFile> Load(AssetSource& source, const std::string& path) {
        if (auto model = DecodedFiles::Take<DecodedFiles::Model>(source, path))
            return std::make_shared<ModelFile>(std::move(**model));

        // The parser's error is rethrown as an `AssetError` that adds the path.
        try {
            return std::make_shared<ModelFile>(ReadGltfModel(source.Read(path)));
        } catch (const GltfError& error) {
            throw AssetError(fmt::format("{}: {}", path, error.what()));
        }
    }

    explicit ModelFile(GltfModel model) : model(std::move(model)) {}

    GltfModel model;
};

}  // namespace

MeshPtr Mesh::Load(AssetSource& source, const std::string& path) {
    if (path == "#quad")
        return std::make_shared<Mesh>(QuadMesh());
    if (path == "#box")
        return std::make_shared<Mesh>(BoxMesh());

    // "a.glb#wheel" splits into the file "a.glb" and the name "wheel". Without a mark, `substr`
    // keeps the whole path and the first mesh is returned.
    const std::size_t mark = path.find('#');
    for (const MeshPtr& mesh : source.Load<ModelFile>(path.substr(0, mark))->model.meshes)
        if (mark == path.npos || mesh->name == path.substr(mark + 1))
            return mesh;
    throw AssetError(fmt::format("{}: there is no such mesh", path));
}

std::shared_ptr<Skeleton> Skeleton::Load(AssetSource& source, const std::string& path) {
    if (std::shared_ptr<Skeleton> skeleton = source.Load<ModelFile>(path)->model.skeleton)
        return skeleton;
    throw AssetError(fmt::format("{}: there is no skeleton", path));
}

}  // namespace plinth::inline engine
