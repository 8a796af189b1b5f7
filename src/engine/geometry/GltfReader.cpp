#include "engine/geometry/Gltf.h"

#include <cstring>
#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

namespace plinth::inline engine {

namespace {

constexpr std::size_t MaxFileSize = 512 << 20;
// Accessors may share their bytes, so a small file can describe far more than it holds.
constexpr std::size_t MaxValues = 64 << 20;
constexpr int MaxJsonDepth = 32;
constexpr std::size_t FileHeaderSize = 12, ChunkHeaderSize = 8;

void Require(bool condition, const char* problem) {
    if (!condition)
        throw GltfError(std::string("glTF: ") + problem);
}

template <class T>
T Load(const void* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

template <class T>
const T& Element(const std::vector<T>& list, int index) {
    Require(index >= 0 && std::size_t(index) < list.size(), "a reference leads nowhere");
    return list[index];
}

std::string_view TakeChunk(std::string_view& rest) {
    Require(rest.size() >= ChunkHeaderSize, "the file is cut short");
    const std::size_t size = Load<std::uint32_t>(rest.data());
    Require(size <= rest.size() - ChunkHeaderSize, "the file is cut short");

    const std::string_view chunk = rest.substr(ChunkHeaderSize, size);
    rest.remove_prefix(ChunkHeaderSize + size);
    return chunk;
}

/// Checks what the parser takes on trust: it reads past a short last chunk or an embedded picture, recurses
/// without limit and opens files.
void CheckContainer(std::string_view file) {
    Require(file.size() >= FileHeaderSize && file.starts_with("glTF"), "not a binary glTF file");
    Require(file.size() <= MaxFileSize, "the file is too large");

    std::string_view rest = file.substr(FileHeaderSize);
    const std::string_view json = TakeChunk(rest);
    while (!rest.empty())
        TakeChunk(rest);

    const auto inspect = [](int depth, nlohmann::json::parse_event_t event, const nlohmann::json& value) {
        Require(depth <= MaxJsonDepth, "the description is nested too deeply");
        if (event == nlohmann::json::parse_event_t::key) {
            Require(value != "uri", "the file refers to another file");
            Require(value != "images", "pictures belong beside a model, not in it");
        }
        return true;
    };
    Require(nlohmann::json::parse(json, inspect, false).is_object(), "the description is not valid JSON");
}

tinygltf::Model Parse(std::string_view file) {
    CheckContainer(file);

    tinygltf::TinyGLTF parser;
    tinygltf::Model model;
    std::string error, warning;
    if (!parser.LoadBinaryFromMemory(&model, &error, &warning, reinterpret_cast<const unsigned char*>(file.data()),
                                     unsigned(file.size())))
        throw GltfError("glTF: " + error);

    Require(model.extensionsRequired.empty(), "extensions are not supported");
    return model;
}

double Component(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(bytes);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Load<std::uint32_t>(bytes);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Load<std::uint16_t>(bytes) / (accessor.normalized ? 65535. : 1);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return *bytes / (accessor.normalized ? 255. : 1);
    default: throw GltfError("glTF: an accessor has an unsupported component type");
    }
}

float ToSrgb(double linear) {
    return float(linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055);
}

/// The vertices of one mesh, gathered from its primitives.
struct Vertices {
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
};

/// Turns the meshes of a parsed file into ours.
class MeshReader {
public:
    explicit MeshReader(const tinygltf::Model& model) : model(model) {}

    MeshPtr Read(const tinygltf::Mesh& source) {
        Vertices vertices;
        std::vector<Indices> subMeshes;
        std::size_t first = 0;
        const Attributes* previous = nullptr;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            if (!previous || *previous != primitive.attributes) {
                first = vertices.positions.size();
                AppendVertices(primitive.attributes, vertices);
            }
            previous = &primitive.attributes;
            subMeshes.push_back(ReadTriangles(primitive, first, vertices.positions.size() - first));
        }

        auto mesh = std::make_shared<Mesh>();
        mesh->name = source.name;
        mesh->SetPositions(std::move(vertices.positions));
        mesh->SetUvs(std::move(vertices.uvs));
        mesh->SetColors(std::move(vertices.colors));
        for (const Indices& triangles : subMeshes)
            mesh->AddSubMesh(triangles);

        if (vertices.normals.size() == mesh->VertexCount())
            mesh->SetNormals(std::move(vertices.normals));
        else
            mesh->RecalculateNormals();
        return mesh;
    }

private:
    using Attributes = std::map<std::string, int>;
    /// An element of an accessor; the components that it lacks are those of (0, 0, 0, 1).
    using Value = glm::dvec4;

    template <class Visit>
    void ForEachValue(int accessorIndex, Visit visit) {
        const tinygltf::Accessor& accessor = Element(model.accessors, accessorIndex);
        const tinygltf::BufferView& view = Element(model.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& data = Element(model.buffers, view.buffer).data;
        const int components = tinygltf::GetNumComponentsInType(accessor.type);
        const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        Require(!accessor.sparse.isSparse && components <= 4 && stride > 0, "an accessor has an unsupported layout");
        Require(accessor.count > 0 && accessor.count <= valuesLeft, "an accessor has an absurd size");
        valuesLeft -= accessor.count;

        const std::size_t extent = (accessor.count - 1) * stride + std::size_t(components) * componentSize;
        Require(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset &&
                    accessor.byteOffset <= view.byteLength && extent <= view.byteLength - accessor.byteOffset,
                "an accessor reaches outside its buffer");

        for (std::size_t i = 0; i < accessor.count; ++i) {
            const unsigned char* bytes = &data[view.byteOffset + accessor.byteOffset + i * stride];
            Value value{0, 0, 0, 1};
            for (int c = 0; c < components; ++c) {
                value[c] = Component(bytes + c * componentSize, accessor);
                Require(std::isfinite(value[c]), "a number is not finite");
            }
            visit(value);
        }
    }

    /// Extends a channel from `first` to `end` vertices, unless neither this primitive nor an earlier one has it.
    template <class T, class Convert>
    void AppendChannel(const Attributes& attributes, const char* name, std::vector<T>& channel, std::size_t first,
                       std::size_t end, T filler, Convert convert) {
        if (const auto found = attributes.find(name); found != attributes.end()) {
            channel.resize(first, filler);
            ForEachValue(found->second, [&](Value value) { channel.push_back(convert(value)); });
            Require(channel.size() == end, "the attributes of a primitive differ in length");
        } else if (!channel.empty()) {
            channel.resize(end, filler);
        }
    }

    void AppendVertices(const Attributes& attributes, Vertices& vertices) {
        const auto mirrored = [](Value v) { return Vec3(-v.x, v.y, v.z); };
        Require(attributes.contains("POSITION"), "a primitive has no positions");
        const std::size_t first = vertices.positions.size();
        ForEachValue(attributes.at("POSITION"), [&](Value v) { vertices.positions.push_back(mirrored(v)); });
        const std::size_t end = vertices.positions.size();

        // Normals that are missing for some vertices stay too few, and are then calculated for all.
        if (attributes.contains("NORMAL") && vertices.normals.size() == first)
            AppendChannel(attributes, "NORMAL", vertices.normals, first, end, Vec3(0), mirrored);
        AppendChannel(attributes, "TEXCOORD_0", vertices.uvs, first, end, Vec2(0),
                      [](Value v) { return Vec2(v.x, 1 - v.y); });
        AppendChannel(attributes, "COLOR_0", vertices.colors, first, end, colors::White, [](Value v) {
            return Color{ToSrgb(v.r), ToSrgb(v.g), ToSrgb(v.b), float(v.a)};
        });
    }

    Indices ReadTriangles(const tinygltf::Primitive& primitive, std::size_t firstVertex, std::size_t vertexCount) {
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "only triangles are supported");

        Indices triangles;
        if (primitive.indices < 0) {
            Require(vertexCount <= valuesLeft, "a mesh has an absurd size");
            valuesLeft -= vertexCount;
            triangles = SequentialIndices(vertexCount, firstVertex);
        } else {
            ForEachValue(primitive.indices, [&](Value index) {
                Require(index.x >= 0 && index.x < double(vertexCount), "an index names no vertex");
                triangles.push_back(std::uint32_t(firstVertex) + std::uint32_t(index.x));
            });
        }

        Require(triangles.size() % 3 == 0, "the indices do not make whole triangles");
        FlipWinding(triangles);
        return triangles;
    }

    const tinygltf::Model& model;
    std::size_t valuesLeft = MaxValues;
};

}  // namespace

std::vector<MeshPtr> ReadGlb(std::string_view file) {
    const tinygltf::Model model = Parse(file);
    MeshReader reader(model);

    std::vector<MeshPtr> meshes;
    meshes.reserve(model.meshes.size());
    for (const tinygltf::Mesh& mesh : model.meshes)
        meshes.push_back(reader.Read(mesh));
    return meshes;
}

}  // namespace plinth::inline engine
