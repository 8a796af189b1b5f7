#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

#include <span>
#include <vector>

namespace plinth::inline engine {
class MeshRenderer;
class SceneObject;
}  // namespace plinth::inline engine

namespace plinth::danji {

class DanjiDongRenderer;

/// Takes away what stands between the camera and a building: surroundings are hidden, and the complex's other
/// buildings made see-through.
class ClearedView {
public:
    /// Restores what an earlier call took away first. `dongs` are all of the complex's buildings.
    void CheckBlockTargetItemDong(Vec3 eye, const DanjiDongRenderer& target,
                                  std::span<const Ref<DanjiDongRenderer>> dongs);
    void RestoreBlockedAreaBuildings();

private:
    void Hide(const SceneObject& blocker);
    void Fade(DanjiDongRenderer& dong);

    std::vector<Ref<MeshRenderer>> hidden;
    std::vector<Ref<DanjiDongRenderer>> faded;
};

}  // namespace plinth::danji
