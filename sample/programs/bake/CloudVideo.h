#pragma once

#include <filesystem>
#include <span>

namespace plinth::sample {

/// The video behind the intro: a seamless descent through clouds, upright like a phone. With `sound`, in the engine's
/// `AudioFormat`, it carries the start of it, eased in and out.
void WriteCloudVideo(const std::filesystem::path& path, std::span<const float> sound = {});

}  // namespace plinth::sample
