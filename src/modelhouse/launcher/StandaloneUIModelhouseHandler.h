#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/core/IStandaloneUIHandler.h"

namespace plinth::inline engine {
class TextField;
}

namespace plinth::modelhouse {

/// The launcher's tab for a model house: its id, which must be a number.
class StandaloneUIModelhouseHandler : public Component, public IStandaloneUIHandler {
public:
    void Describe(Fields& fields) override;

    std::string_view Name() const override { return ToString(PlinthMode::Modelhouse); }
    void OnStageChanged(const PlinthStage& stage) override;
    /// The id goes on as it was typed, leading zeros and all.
    std::optional<LaunchOptions> Try(LaunchOptions base) override;

    Ref<TextField> modelhouseIdInput;

private:
    PlinthStage currenStage = PlinthStage::Preview();
};

}  // namespace plinth::modelhouse
