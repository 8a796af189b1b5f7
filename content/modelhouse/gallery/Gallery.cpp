/*
 * Gathers one bundle and packs it. The hand-written files go in first, then the materials read
 * from the catalogue's folder, and last the output of each group function. All of them write to
 * the same BundleWriter, which is packed once at the end.
 */
#include "content/modelhouse/gallery/Gallery.h"

#include "content/characters/Characters.h"
#include "content/modelhouse/resort/Resort.h"
#include "engine/system/Files.h"

namespace plinth::content::modelhouse {
namespace {

void AddCharacters(BundleWriter& bundle) {
    WriteCharacters(bundle);
}

// What each writes, the scene's template includes; scenes/101.json lists the characters' templates as the children of
// "CharacterObjectsRoot".
constexpr void (*Groups[])(BundleWriter&) = {AddTextures,   AddArchitecture, AddFurnishings, AddComplexModel, AddDecor,
                                             AddCharacters, AddPathMark,     AddTypeModels,  AddResort};

}  // namespace

tools::PackedBundle PackGallery(const std::filesystem::path& content) {
    BundleWriter bundle;
    bundle.AddFiles(tools::ReadFolder(content / "modelhouse/bundle"));
    for (const char* material : SharedMaterials) {
        const std::optional<std::string> bytes = ReadFile(content / "catalogue" / material);
        // An unreadable material stops the packing here, before any model is generated.
        if (!bytes)
            throw std::runtime_error(fmt::format("cannot read the catalogue's {}", material));
        bundle.AddFile(material, *bytes);
    }
    // Runs in table order, which puts the textures ahead of the furnishings.
    for (const auto add : Groups)
        add(bundle);
    return tools::Pack(bundle.Files());
}

}  // namespace plinth::content::modelhouse
