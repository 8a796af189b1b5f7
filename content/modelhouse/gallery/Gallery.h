#pragma once

#include "content/kit/BundleWriter.h"
#include "tools/packer/Packer.h"

#include <filesystem>

/// The model house's show gallery: one scene in a bundle of its own.
namespace plinth::content::modelhouse {

/// The scene that the bundle holds, and by which the mode asks for it.
inline constexpr std::string_view SceneName = "101";

/// The furniture's materials, which the catalogue also carries, so that either bundle draws it alone.
inline constexpr const char* SharedMaterials[] = {"interior/Painted.json", "interior/Wooden.json",
                                                  "interior/Glowing.json"};

/// Packs the hand-written files under `content`/modelhouse/bundle with the generated models and textures.
/// `content` is the folder of the content's sources.
tools::PackedBundle PackGallery(const std::filesystem::path& content);

// Each adds one group of generated files to the bundle.
void AddTextures(BundleWriter& bundle);
void AddArchitecture(BundleWriter& bundle);
/// After the textures, some of which it draws on.
void AddFurnishings(BundleWriter& bundle);
/// The complex under glass, in the middle of the hall.
void AddComplexModel(BundleWriter& bundle);
/// The type viewer's complex, its surroundings, the unit models of the types that have one, and the plan sheet.
void AddTypeModels(BundleWriter& bundle);
/// Signs and extra greenery, which the tour shows and the character choice does not.
void AddDecor(BundleWriter& bundle);
/// The mark that travels along the way onward during the tour.
void AddPathMark(BundleWriter& bundle);

}  // namespace plinth::content::modelhouse
