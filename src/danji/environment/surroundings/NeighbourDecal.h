#pragma once

#include "danji/core/DanjiServices.h"
#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"

namespace plinth::danji {

/// Fetches a complex's ground plan behind the loading cover, and paints it on the land around `center`, whose child
/// it becomes. Empty when the complex has none. The cover closes however the task ends.
Task<Ref<SceneObject>> LoadNeighbourDecal(const DanjiServices& services, std::string danjiId, Ref<SceneObject> center);

}  // namespace plinth::danji
