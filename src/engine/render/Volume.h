#pragma once

#include "engine/render/VolumeProfile.h"
#include "engine/scene/SceneObject.h"

namespace plinth::inline engine {

/// Gives its profile to every post-processing camera whose volume mask holds its layer. The one enabled last wins.
class Volume : public Component {
public:
    void Describe(Fields& fields) override;

    VolumeProfilePtr profile;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace plinth::inline engine
