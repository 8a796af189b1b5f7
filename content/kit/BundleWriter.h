#pragma once

#include "content/kit/Model.h"
#include "engine/assets/Archive.h"
#include "engine/assets/Image.h"
#include "engine/assets/JsonFwd.h"

namespace plinth::content {

/// Collects the files of a bundle. Paths are from the bundle's root, and writing one twice throws, so that groups
/// cannot overwrite each other unnoticed. The functions that add a file return the text by which others refer to it.
class BundleWriter {
public:
    std::string AddFile(const std::string& path, std::string bytes);
    void AddFiles(ArchiveFiles added);

    /// A material or a template.
    std::string AddJson(const std::string& path, const Json& json);
    /// `path` ends in ".png" or ".jpg".
    std::string AddImage(const std::string& path, const Image& image);
    /// Writes `name`.glb, holding one mesh named after the file.
    std::string AddMesh(const std::string& name, Mesh mesh);

    /// Writes the model's mesh as `AddMesh` does, and returns a template node that draws it with its materials,
    /// to which components and children can be added.
    Json AddModel(const std::string& name, const Model& model);
    /// Likewise, and writes that node as the template `name`.json.
    std::string AddTemplate(const std::string& name, const Model& model);

    const ArchiveFiles& Files() const { return files; }

private:
    ArchiveFiles files;
};

}  // namespace plinth::content
