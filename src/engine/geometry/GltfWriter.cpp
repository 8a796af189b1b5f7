#include "engine/geometry/Gltf.h"

#include <sstream>
#include <tiny_gltf.h>

namespace plinth::inline engine {

namespace {

Vec3 Mirrored(Vec3 v) {
    return {-v.x, v.y, v.z};
}

/// Appends converted values to the model's one buffer, and returns the index of their accessor.
template <class T, class Convert>
int AddAccessor(tinygltf::Model& model, const std::vector<T>& values, int type, int componentType, Convert convert) {
    std::vector<unsigned char>& data = model.buffers[0].data;
    tinygltf::BufferView& view = model.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = data.size();
    for (const T& value : values) {
        const auto converted = convert(value);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&converted);
        data.insert(data.end(), bytes, bytes + sizeof converted);
    }
    view.byteLength = data.size() - view.byteOffset;

    tinygltf::Accessor& accessor = model.accessors.emplace_back();
    accessor.bufferView = int(model.bufferViews.size()) - 1;
    accessor.type = type;
    accessor.componentType = componentType;
    accessor.count = values.size();
    return int(model.accessors.size()) - 1;
}

std::map<std::string, int> AddVertices(tinygltf::Model& model, const Mesh& mesh) {
    std::map<std::string, int> attributes;
    const auto add = [&](const char* name, const auto& channel, int type, auto convert) {
        if (!channel.empty())
            attributes[name] = AddAccessor(model, channel, type, TINYGLTF_COMPONENT_TYPE_FLOAT, convert);
    };

    add("POSITION", mesh.Positions(), TINYGLTF_TYPE_VEC3, Mirrored);
    const auto& [min, max] = mesh.LocalBounds();
    model.accessors.back().minValues = {-max.x, min.y, min.z};
    model.accessors.back().maxValues = {-min.x, max.y, max.z};

    add("NORMAL", mesh.Normals(), TINYGLTF_TYPE_VEC3, Mirrored);
    add("TEXCOORD_0", mesh.Uvs(), TINYGLTF_TYPE_VEC2, [](Vec2 uv) { return Vec2(uv.x, 1 - uv.y); });
    add("COLOR_0", mesh.Colors(), TINYGLTF_TYPE_VEC4, [](Color color) { return color.Linear(); });
    return attributes;
}

void AddMesh(tinygltf::Model& model, const Mesh& mesh) {
    if (mesh.SubMeshes().empty() || std::ranges::count(mesh.SubMeshes(), 0u, &SubMesh::indexCount) > 0)
        throw GltfError("glTF: mesh \"" + mesh.name + "\" or one of its sub-meshes has no triangles");

    tinygltf::Mesh& target = model.meshes.emplace_back();
    target.name = mesh.name;
    const std::map<std::string, int> attributes = AddVertices(model, mesh);
    for (std::size_t i = 0; i < mesh.SubMeshes().size(); ++i) {
        Indices triangles(mesh.Triangles(i).begin(), mesh.Triangles(i).end());
        FlipWinding(triangles);

        tinygltf::Primitive& primitive = target.primitives.emplace_back();
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.attributes = attributes;
        primitive.indices =
            AddAccessor(model, triangles, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, std::identity());
    }

    // A node for each mesh lets any viewer show the file.
    model.scenes[0].nodes.push_back(int(model.nodes.size()));
    tinygltf::Node& node = model.nodes.emplace_back();
    node.name = mesh.name;
    node.mesh = int(model.meshes.size()) - 1;
}

}  // namespace

std::string WriteGlb(std::span<const MeshPtr> meshes) {
    tinygltf::Model model;
    model.asset.version = "2.0";
    if (!meshes.empty()) {
        model.buffers.emplace_back();
        model.scenes.emplace_back();
    }
    for (const MeshPtr& mesh : meshes)
        AddMesh(model, *mesh);

    std::ostringstream file;
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&model, file, false, true))
        throw GltfError("glTF: the model cannot be written");
    return std::move(file).str();
}

}  // namespace plinth::inline engine
