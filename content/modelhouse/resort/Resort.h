#pragma once

#include "content/kit/BundleWriter.h"

#include <string>
#include <utility>
#include <vector>

/// The resort beside the development, which the model house's resort viewer flies over: its buildings, pools and
/// gardens under "Offset", the area viewpoints, the fly-in and the lights of the night.
namespace plinth::content::modelhouse {

/// The scene's template of the resort, and of the sky that is shown with it.
inline constexpr const char* ResortTemplate = "resort/Resort.json";
inline constexpr const char* ResortEnvironmentTemplate = "resort/ResortEnvironment.json";

/// How many photos each area's gallery lists, in the areas' order; the sample serves all but a few.
inline constexpr int GalleryPhotoCounts[12] = {5, 4, 3, 3, 12, 4, 4, 3, 4, 5, 4, 0};
/// A photo that the sample leaves out, so that the gallery has a gap: the tower's third.
inline constexpr std::pair<int, int> MissingPhoto{0, 3};

void AddResort(BundleWriter& bundle);

/// The areas' icons and photos as the stage's asset endpoint serves them, under "gallery_images": paths from there.
std::vector<std::pair<std::string, std::string>> GalleryFiles();

}  // namespace plinth::content::modelhouse
