#pragma once

#include "engine/scene/SceneObject.h"

#include <memory>

namespace plinth::inline engine {
struct PipelineSettings;
}

namespace plinth::modelhouse {

/// Puts the model house's own pipeline settings in force as soon as its scene is there, whatever the mode before it
/// left behind.
class ModelhouseURPAsset : public Component {
public:
    void Describe(Fields& fields) override;

    std::shared_ptr<PipelineSettings> URPAsset;

private:
    void OnCreate() override;
};

}  // namespace plinth::modelhouse
