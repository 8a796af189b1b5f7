/*
 * Writes eight kinds of plant into the bundle, all from one table. For each species it first
 * stores a mesh per level of detail, then a foliage material per leafy season, plain and dithered,
 * and last two templates that share all of these. The templates differ only in which mesh they
 * show at which level. The JSON refers to its parts by name or path, so the strings in these
 * functions have to agree with each other.
 */
#include "content/generators/Generator.h"
#include "content/generators/facilities/PlantMesh.h"
#include "engine/assets/Json.h"

namespace plinth::content {
namespace {

using enum PlantForm::Habit;

/// The properties of the foliage shader in one season.
struct Leaves {
    // Null marks a season without foliage, for which `AddLeafMaterials` reads none of the other
    // fields.
    const char* color = nullptr;
    const char* second = nullptr;
    // Eight digits with alpha last, so the default is fully transparent.
    const char* blossom = "#00000000";
    float snow = 0;
};

constexpr Leaves Bare;

struct Species {
    const char* name;
    PlantForm form;
    /// From spring to winter.
    std::array<Leaves, 4> seasons;
};

// A negative clearance starts the crown of a shrub below the ground. The first colour of a season
// needs exactly six digits, because a dithered material appends an alpha to it.
constexpr Species AllSpecies[] = {
    {"Zelkova",
     {Broadleaf, 9, 2.8f, 3.5f, 1},
     {{{"#74A650", "#8DB65A"}, {"#55903F", "#72A546"}, {"#DB9440", "#B8A645"}, Bare}}},
    {"Ginkgo",
     {Broadleaf, 10, 2.6f, 2.4f, 2},
     {{{"#88B45C", "#9FBF64"}, {"#6CA548", "#8AB650"}, {"#F2C83C", "#E2C545"}, Bare}}},
    {"Maple",
     {Broadleaf, 6.6f, 2, 2.8f, 3},
     {{{"#639E55", "#7CAE5A"}, {"#4A8844", "#619B48"}, {"#CC4A35", "#E57A3A"}, Bare}}},
    {"Fir",
     {Conifer, 10, 1.3f, 2.5f, 4},
     {{{"#4B8452", "#5C9355"},
       {"#3C7549", "#4C854D"},
       {"#43754B", "#54814C"},
       {"#3F6B50", "#4A7554", "#00000000", 0.55f}}}},
    {"Cherry",
     {Broadleaf, 6.2f, 2, 3, 5},
     {{{"#F0AFC4", "#F2C4D2", "#FFF4F7FF"}, {"#68A24C", "#80B052"}, {"#E0793F", "#E5A346"}, Bare}}},
    {"Magnolia",
     {Broadleaf, 6, 1.7f, 2.1f, 6},
     {{{"#E9EBD3", "#F5EEE2", "#FFFFFFFF"}, {"#5A9A4E", "#6FA850", "#F08FB4B0"}, {"#D9B44A", "#C99A45"}, Bare}}},
    {"Azalea",
     {Shrub, 1.4f, -0.3f, 1.3f, 7},
     {{{"#C9689A", "#D98AA8", "#F9C2DCFF"},
       {"#64A04A", "#7CAE50"},
       {"#B5603F", "#A88A44"},
       {"#7D6E52", "#77734F", "#00000000", 0.7f}}}},
    {"Boxwood",
     {Shrub, 1.5f, -0.3f, 1.1f, 8},
     {{{"#7FB24E", "#97BF55"},
       {"#4C8A42", "#5E9845"},
       {"#628C44", "#7A9547"},
       {"#557550", "#627D52", "#00000000", 0.7f}}}},
};

/// The mesh for each level of a template. Lower tiers of device ask for finer levels, of the light templates.
using Levels = std::array<int, PlantDetailLevels>;
// Light templates begin one mesh coarser and use the coarsest twice, as there is no sixth.
constexpr Levels FullLevels{0, 1, 2, 3, 4}, LightLevels{1, 2, 3, 4, 4};
// The heights fall from level to level, and the closing 0 leaves the coarsest level without a
// lower limit.
constexpr float ScreenHeights[PlantDetailLevels] = {0.25f, 0.1f, 0.03f, 0.012f, 0};

// Returns one entry per season in the order of the table, so the position of an entry tells its
// season.
Json AddLeafMaterials(BundleWriter& bundle, const Species& species, bool dithered) {
    Json paths = Json::array();
    for (const Leaves& leaves : species.seasons) {
        // The null holds the season's place in the list; without it, any later season would move
        // forward.
        if (!leaves.color) {
            paths.push_back(nullptr);
            continue;
        }

        // Dithering turns #74A650 into #74A65080, an alpha of 128 out of 255, and adds the
        // keyword.
        const Json material{{"shader", "foliage"},
                            {"keywords", dithered ? Json::array({"_DITHER"}) : Json::array()},
                            {"properties",
                             {{"_BaseMap", "facilities/leaves.png"},
                              {"_BaseColor", std::string(leaves.color) + (dithered ? "80" : "")},
                              {"_SecondColor", leaves.second},
                              {"_BlossomColor", leaves.blossom},
                              {"_Snow", leaves.snow}}}};
        // The size counts nulls too, so the number is the index of the season: the winter leaves
        // of the fir are `plants/FirLeaves3.json`, or `plants/FirDitherLeaves3.json` when
        // dithered.
        const auto path = fmt::format("plants/{}{}Leaves{}.json", species.name, dithered ? "Dither" : "", paths.size());
        paths.push_back(bundle.AddJson(path, material));
    }
    return paths;
}

Json PlantTemplate(const Json& entity, std::span<const std::string> meshes, const Levels& meshOfLevel) {
    Json levels, models;
    for (int i = 0; i < PlantDetailLevels; ++i) {
        // This name ties the entry in the list of levels to the child that draws it.
        const std::string name = fmt::format("Level{}", i);
        levels.push_back({{"screenHeight", ScreenHeights[i]}, {"renderers", Json::array({name})}});
        // In a light template Level0 draws mesh 1, while Level3 and Level4 both draw mesh 4.
        models.push_back({{"name", name}, {"MeshRenderer", {{"mesh", meshes[meshOfLevel[i]]}}}});
    }

    const Json detailed{
        {"name", "Levels"}, {"LodGroup", {{"levels", levels}, {"forcedShadowLevel", 2}}}, {"children", models}};
    // One mesh of middling detail does for dithering: mesh 2, or mesh 3 in a light template. The
    // object starts inactive.
    const Json dither{{"name", "Dither"}, {"active", false}, {"MeshRenderer", {{"mesh", meshes[meshOfLevel[2]]}}}};
    return {{"DanjiFacilityTreeEntity", entity}, {"children", Json::array({detailed, dither})}};
}

void GeneratePlants(BundleWriter& bundle) {
    for (const Species& species : AllSpecies) {
        const std::string path = fmt::format("plants/{}", species.name);
        std::vector<std::string> meshes;
        meshes.reserve(PlantDetailLevels);
        // Adding from level 0 upwards makes the index in `meshes` equal to the level.
        for (int level = 0; level < PlantDetailLevels; ++level)
            meshes.push_back(bundle.AddMesh(path + std::to_string(level), PlantMesh(species.form, level)));

        // The first two values must match the names of the children that `PlantTemplate` creates.
        const Json entity{{"lodGroup", "Levels"},
                          {"ditherRenderer", "Dither"},
                          {"barkMaterial", "facilities/Paint.json"},
                          {"ditherbarkMaterial", "facilities/DitherBark.json"},
                          {"treeMaterials", AddLeafMaterials(bundle, species, false)},
                          {"ditherTreeMaterials", AddLeafMaterials(bundle, species, true)}};
        bundle.AddJson(path + ".json", PlantTemplate(entity, meshes, FullLevels));
        bundle.AddJson(path + "Light.json", PlantTemplate(entity, meshes, LightLevels));
    }
}

const Generator plants("plants", GeneratePlants);

}  // namespace
}  // namespace plinth::content
