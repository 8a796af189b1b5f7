#pragma once

#include "engine/scene/SceneObject.h"

namespace plinth::inline engine {

/// Makes deep copies of objects; `Instantiate` is its front.
class Cloner {
public:
    static SceneObject& Instantiate(SceneObject& source, const Ref<SceneObject>& parent,
                                    const std::function<void(SceneObject&)>& prepare);
    /// Copies what is below `source` to below `target`, which must be held.
    static void CopyChildren(SceneObject& source, SceneObject& target);

private:
    SceneObject& CopyTree(SceneObject& source, SceneObject& parent);
    void CopyFields();

    std::vector<std::pair<SceneObject*, SceneObject*>> objects;
};

}  // namespace plinth::inline engine
