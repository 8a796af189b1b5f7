/*
 * Bakes navigation meshes into the files about to be packed. Each template that mentions the
 * component is expanded and walked from its root, which gathers floor and wall triangles in the
 * root's space along with the paths to write. One bake per template serves all of its paths.
 * Results are held back until every template has been read, and only then stored among the files.
 */
#include "tools/packer/NavigationBake.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Json.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/geometry/Mesh.h"
#include "engine/navigation/NavMesh.h"

#include <fmt/format.h>

namespace plinth::tools {
namespace {

/// The files being packed, as a source of templates and models.
class PackedFiles : public AssetSource {
public:
    // Keeps a reference, not a copy, so the files must outlive this source.
    explicit PackedFiles(const ArchiveFiles& files) : files(files) {}

    std::optional<std::string> TryRead(const std::string& path) const override {
        const auto found = files.find(path);
        return found == files.end() ? std::nullopt : std::optional(found->second);
    }

private:
    const ArchiveFiles& files;
};

/// What one template holds for the bake.
struct Surfaces {
    // Flat lists in which every three consecutive points form one triangle, already transformed.
    std::vector<Vec3> floors, walls;
    std::vector<std::string> outputs;
};

class Gatherer {
public:
    explicit Gatherer(AssetSource& source) : source(source) {}

    // Walks depth first, adding to `found`. An inactive node drops its whole subtree, so neither
    // its meshes nor its outputs count. `where` grows into a path such as "a.json/children/0",
    // used to locate a bad field.
    void Visit(const Json& node, const Mat4& parentToWorld, int parentLayer, const std::string& where) {
        if (!node.value("active", true))
            return;
        const Mat4 toWorld =
            parentToWorld * TRS(Get<Vec3>(node, "position", Vec3(0), where), Get<Quat>(node, "rotation", Quat(), where),
                                Get<Vec3>(node, "scale", Vec3(1), where));
        // A node without its own layer takes its parent's: a child with no layer under a node on
        // layer 30 counts as floor.
        const int layer = Get<int>(node, "layer", parentLayer, where);

        if (const auto data = node.find("NavMeshData"); data != node.end() && data->contains("data"))
            found.outputs.push_back(Get<std::string>(*data, "data", {}, where + "/NavMeshData"));
        if (const auto renderer = node.find("MeshRenderer");
            renderer != node.end() && renderer->contains("mesh") && (layer == FloorLayer || layer == WallLayer))
            Add(*source.Load<Mesh>(Get<std::string>(*renderer, "mesh", {}, where)), toWorld,
                layer == FloorLayer ? found.floors : found.walls);

        if (const auto children = node.find("children"); children != node.end() && children->is_array())
            for (std::size_t i = 0; i < children->size(); ++i)
                Visit((*children)[i], toWorld, layer, fmt::format("{}/children/{}", where, i));
    }

    Surfaces found;

private:
    template <class T>
    T Get(const Json& node, const char* key, T otherwise, const std::string& where) const {
        const auto value = node.find(key);
        return value == node.end() ? otherwise : FieldValue(*value, source, fmt::format("{}/{}", where, key)).As<T>();
    }

    static void Add(const Mesh& mesh, const Mat4& toWorld, std::vector<Vec3>& triangles) {
        // A mirrored object turns its faces over.
        const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0;
        const Indices& indices = mesh.Triangles();
        // Each three indices make a triangle, and a leftover one or two are ignored. For a
        // mirrored object the corners go in as 2, 1, 0, which restores the facing that the
        // negative determinant reversed.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            for (std::size_t k : {0, 1, 2})
                triangles.push_back(MultiplyPoint(toWorld, mesh.Positions()[indices[i + (mirrored ? 2 - k : k)]]));
    }

    AssetSource& source;
};

}  // namespace

void BakeNavigation(ArchiveFiles& files, const BundleManifest& manifest) {
    std::vector<std::string> templates = manifest.objects;
    templates.insert(templates.end(), manifest.scenes.begin(), manifest.scenes.end());

    std::vector<std::pair<std::string, std::string>> baked;
    {
        PackedFiles source(files);
        for (const std::string& path : templates) {
            // Most templates have nothing to bake, and may include files that only the viewer has.
            if (files.at(path).find("\"NavMeshData\"") == std::string::npos)
                continue;
            try {
                // A new gatherer per template keeps one template's surfaces out of another's mesh.
                Gatherer gatherer(source);
                gatherer.Visit(ExpandTemplate(source, path), Mat4(1), 0, path);
                // The text search above can match where nothing is to be baked, such as on an
                // inactive object or a component without "data". Leaving here spares such a
                // template the error for having no floor.
                if (gatherer.found.outputs.empty())
                    continue;
                const std::string data = BakeNavMesh(gatherer.found.floors, gatherer.found.walls);
                for (const std::string& output : gatherer.found.outputs)
                    baked.emplace_back(output, data);
            } catch (const std::exception& error) {
                throw ArchiveError(fmt::format("{}: the navigation mesh cannot be baked: {}", path, error.what()));
            }
        }
    }
    // Writing waits until the loop is over because `source` reads from these same files. When two
    // templates name one path, the later wins, and scenes come after objects.
    for (auto& [path, data] : baked)
        files[path] = std::move(data);
}

}  // namespace plinth::tools
