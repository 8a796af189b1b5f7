/*
 * Builds one bundle for a room type, with a JSON object and two meshes, whole and shell, for each
 * of its levels. Each object carries window viewpoints and materials as metadata, and a group of
 * detail levels that refers to the meshes by the names the bundle writer returned. The manifest
 * lists just the level objects; the meshes and other files are packed along with them.
 */
#include "sample/programs/bake/RoomTypeBundle.h"

#include "content/kit/BundleWriter.h"
#include "engine/assets/Json.h"
#include "sample/interiors/LevelModel.h"

namespace plinth::sample {
namespace {

constexpr float EyeHeight = 185, EyeDistance = 100;

Json Point(Vec3 point) {
    return {point.x, point.y, point.z};
}

Json WindowPoints(const Layout& layout, float base) {
    Json points = Json::array();
    for (const Opening& opening : layout.openings) {
        // Openings without a view name get no entry. For the others, the eye is set 100 units from
        // the window in the direction the opening faces.
        const Vec3 window = FromXZ(opening.middle, base + EyeHeight);
        if (!opening.view.empty())
            points.push_back({{"Name", opening.view},
                              {"Window", Point(window)},
                              {"Eye", Point(window + FromXZ(Towards(opening.facing)) * EyeDistance)},
                              {"IsLivingRoom", opening.view == LivingRoomView}});
    }
    return points;
}

/// Levels of detail, each centred on the model's origin; the coarser ones are the bare shell.
Json DetailLevels(const std::string& whole, const std::string& shell, Vec3 middle) {
    constexpr float ScreenHeights[] = {0.3f, 0.15f, 0.02f};

    Json children = Json::array(), levels = Json::array();
    for (const float screenHeight : ScreenHeights) {
        // The renderer path below must repeat this name, as in "Level1/Mesh". The list is still
        // empty on the first round, so Level1 gets the whole mesh, and Level2 and Level3 get the
        // shell.
        const std::string name = fmt::format("Level{}", children.size() + 1);
        // Shifting the mesh by minus its middle puts that middle on the origin.
        const Json mesh{{"name", "Mesh"},
                        {"position", Point(-middle)},
                        {"MeshRenderer", {{"mesh", children.empty() ? whole : shell}}}};
        children.push_back({{"name", name}, {"children", Json::array({mesh})}});
        levels.push_back({{"screenHeight", screenHeight}, {"renderers", Json::array({name + "/Mesh"})}});
    }
    return {{"name", "LOD"}, {"LodGroup", {{"levels", levels}}}, {"children", children}};
}

std::string AddLevel(content::BundleWriter& bundle, const std::string& name, const Layout& layout, int level) {
    const LevelModel model = ModelOfLevel(layout, level);
    const float base = float(level) * ModelLevelHeight;

    const Json meta{{"WindowPoints", WindowPoints(layout, base)}, {"Materials", model.materials}};
    const Json details = DetailLevels(bundle.AddMesh(name, *model.whole), bundle.AddMesh(name + "_Shell", *model.shell),
                                      FromXZ(layout.size / 2.f, base + ModelLevelHeight / 2));
    return bundle.AddJson(name + ".json",
                          {{"name", name}, {"DanjiHoModelingMeta", meta}, {"children", Json::array({details})}});
}

}  // namespace

tools::PackedBundle PackRoomType(const RoomType& type) {
    content::BundleWriter bundle;
    BundleManifest manifest;
    // Levels count from 0 in the order of the layouts, so a type with id 7 and two layouts gives
    // 7_Level0 and 7_Level1.
    for (int level = 0; const Layout& layout : LayoutsOf(type)) {
        manifest.objects.push_back(AddLevel(bundle, fmt::format("{}_Level{}", type.id, level), layout, level));
        ++level;
    }
    return tools::Pack(bundle.Files(), manifest);
}

}  // namespace plinth::sample
