/*
 * Gathers a bundle's files in memory, keyed by path. JSON, images and meshes are first encoded to
 * bytes, and these all pass through AddFile, which is what keeps paths unique.
 */
#include "content/kit/BundleWriter.h"

#include "engine/assets/Json.h"
#include "engine/geometry/Gltf.h"

#include <filesystem>

namespace plinth::content {

namespace {

constexpr int JpegQuality = 90;

std::string LastPart(const std::string& name) {
    return std::filesystem::path(name).filename();
}

}  // namespace

std::string BundleWriter::AddFile(const std::string& path, std::string bytes) {
    // try_emplace leaves an existing entry as it was, so the first file survives when the second
    // one throws.
    if (!files.try_emplace(path, std::move(bytes)).second)
        throw std::invalid_argument(path + " is written twice");
    return path;
}

void BundleWriter::AddFiles(ArchiveFiles added) {
    for (auto& [path, bytes] : added)
        AddFile(path, std::move(bytes));
}

std::string BundleWriter::AddJson(const std::string& path, const Json& json) {
    return AddFile(path, json.dump(2));
}

std::string BundleWriter::AddImage(const std::string& path, const Image& image) {
    return AddFile(path, path.ends_with(".jpg") ? image.EncodeJpeg(JpegQuality) : image.EncodePng());
}

std::string BundleWriter::AddMesh(const std::string& name, Mesh mesh) {
    mesh.name = LastPart(name);
    const MeshPtr meshes[] = {std::make_shared<Mesh>(std::move(mesh))};
    // The part after # is the mesh's name within the file: "props/Lamp" gives
    // "props/Lamp.glb#Lamp".
    return AddFile(name + ".glb", WriteGlb(meshes)) + "#" + LastPart(name);
}

Json BundleWriter::AddModel(const std::string& name, const Model& model) {
    Json node = {{"name", LastPart(name)}};
    // The order of the materials has to match the sub-meshes; Model keeps both in the order of its
    // slots.
    node["MeshRenderer"] = {{"mesh", AddMesh(name, *model.ToMesh())}, {"materials", model.Materials()}};
    return node;
}

std::string BundleWriter::AddTemplate(const std::string& name, const Model& model) {
    return AddJson(name + ".json", AddModel(name, model));
}

}  // namespace plinth::content
