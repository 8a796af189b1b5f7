#pragma once

#include <filesystem>

namespace plinth::sample {

/// The video behind the intro: a seamless descent through clouds, upright like a phone.
void WriteCloudVideo(const std::filesystem::path& path);

}  // namespace plinth::sample
