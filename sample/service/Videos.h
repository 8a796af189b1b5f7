#pragma once

#include "sample/service/Call.h"

namespace plinth::sample {

/// The token that the video routes ask for. It guards nothing real.
std::string VideoAccessToken();

/// The video service's metadata of videos 1 to 3: twice the complex's intro, then the model house's. Every size of
/// one is the same file.
Reply DescribeVideo(const Call& call);

}  // namespace plinth::sample
