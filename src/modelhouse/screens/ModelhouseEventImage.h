#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Ref.h"

#include <string>

namespace plinth::inline engine {
class RawImage;
}

namespace plinth::modelhouse {

/// Downloads the campaign's event picture `file` from the stage's asset host `endpoint` into `image` and shows it.
/// A picture that cannot be had leaves the image hidden and answers false, and the next opening tries again.
Task<bool> LoadEventImage(Ref<RawImage> image, std::string endpoint, std::string file);

}  // namespace plinth::modelhouse
