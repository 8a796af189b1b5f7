#pragma once

#include "danji/core/Seasons.h"
#include "engine/render/Texture.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"

#include <array>

namespace plinth::inline data {
struct DanjiDecalData;
}

namespace plinth::danji {

struct GroundAssets;

/// The complex's roads, paths and lawns, painted onto the land and onto the decks that allow it. There is a section for
/// each season, of which one shows; it draws every kind of ground in one pass.
class GroundDecals : public Tracked {
public:
    /// The projection follows later in the frame.
    GroundDecals(SceneObject& ground, const DanjiDecalData& area, const TexturePtr& mask, const GroundAssets& assets,
                 Seasons season);
    ~GroundDecals();

    void ChangeSeaseon(Seasons season);

    /// The sections have their mesh, so what they cover may sink out of their way.
    Event<> projected;

private:
    Ref<SceneObject> root;
    std::array<Ref<SceneObject>, SeasonCount> sections;
};

}  // namespace plinth::danji
