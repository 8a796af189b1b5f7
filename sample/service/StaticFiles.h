#pragma once

#include "sample/service/Request.h"

#include <string_view>

namespace plinth::sample {

/// What the build generated: a bundle, its version file, the video or a picture of the model house. Like a CDN that may
/// not be listed, answers 403 for one that is not there.
Reply ServeGenerated(std::string_view path);

/// A file of sample/pages. A folder gives its index.html, also when the path goes on with a number such as an id.
Reply ServePage(std::string_view path);

/// The table that ships with the viewer, so that there is one to keep up.
Reply ServeStringTable();

}  // namespace plinth::sample
