#pragma once

#include <filesystem>

namespace plinth::sample {

/// The short films that the lounge's video wall plays, `Count` of them: the harbour by day and at dusk, each marked
/// with its number and sounding a tone of its own, so that a listener can tell which one plays. Wide, like a screen.
inline constexpr int LoungeClipCount = 3;
void WriteLoungeClip(const std::filesystem::path& path, int number);

}  // namespace plinth::sample
