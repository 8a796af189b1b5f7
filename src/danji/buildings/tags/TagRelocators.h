#pragma once

#include "danji/core/DanjiServices.h"
#include "engine/math/Rotation.h"

#include <vector>

namespace plinth::danji {

class UnitTag;

/// Shows and places a set of tags each frame, and moves them apart when the view is not being handled.
class TagRelocator {
public:
    /// Gives visible tags their offsets.
    using Arrangement = void (*)(const std::vector<UnitTag*>& tags);

    explicit TagRelocator(Arrangement arrange) : arrange(arrange) {}

    /// Both hide the tag. One with the id of a registered tag is not added.
    void RegisterTag(UnitTag& tag);
    void UnregisterTag(UnitTag& tag);

    /// Has the tags arranged anew at the next update that computes collisions.
    void Invalidate() { dirty = true; }
    void UpdateTags(bool computeCollision);

private:
    Arrangement arrange;
    std::vector<Ref<UnitTag>> tags;
    bool dirty = false;
};

/// The scene's two relocators, and what they need to know of the camera and the fingers.
class TagRelocators : public Tracked {
public:
    explicit TagRelocators(const DanjiServices& services);

    /// Puts the tags in their places at once: when loading has finished, and on entering the building view.
    void PostInit() { Start(); }
    void Start();
    /// Each frame, after the camera and the buildings.
    void UpdateTags();

    TagRelocator itemTags, saleTypeTags;

private:
    const DanjiServices& services;
    Vec3 lastCameraPosition, lastCameraForward;
};

}  // namespace plinth::danji
