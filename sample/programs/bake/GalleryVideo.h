#pragma once

#include <filesystem>

namespace plinth::sample {

/// The model house's intro: a slow approach to the harbour and its towers, over which the gallery's name appears.
/// Upright like a phone.
void WriteGalleryVideo(const std::filesystem::path& path);

}  // namespace plinth::sample
