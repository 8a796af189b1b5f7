#pragma once

#include "sample/service/Call.h"

namespace plinth::sample {

/// The token that the video routes ask for. It guards nothing real.
std::string VideoAccessToken();

/// The video service's metadata of videos 1 and 2. Each size of either is the intro's video.
Reply DescribeVideo(const Call& call);

}  // namespace plinth::sample
