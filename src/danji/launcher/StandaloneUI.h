#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/core/IStandaloneUIHandler.h"

namespace plinth::inline engine {
class Dropdown;
class Toggle;
}  // namespace plinth::inline engine
namespace plinth::inline framework {
class PlinthDataProvider;
}

namespace plinth::danji {

/// The screen that stands in for a host app: a stage, a tab for each mode, and a button that starts it.
class StandaloneUI : public Component {
public:
    void Construct(PlinthDataProvider& provider, std::function<void(PlinthMode)> load);
    void Describe(Fields& fields) override;

    /// Hands over to the snapshot mode, if the launch intent asks for it.
    static void CheckRunSnapshotMode();
    void StartSnapshot(const PlinthStage& snapshotStage, std::string danjiId);

private:
    void Start() override;

    void AddTab(SceneObject& handlerTemplate);
    void PassOnStage();
    void OnClickGO();
    void Launch(LaunchOptions options);

    std::vector<Ref<SceneObject>> handlerTemplates;
    Ref<Toggle> tabTemplate;
    Ref<SceneObject> tabContainer, tabContentsPanel;
    Ref<Dropdown> stage;

    PlinthDataProvider* dataProvider = nullptr;
    std::function<void(PlinthMode)> loadLoadingScene;
    Ref<IStandaloneUIHandler> currentHandler;
};

}  // namespace plinth::danji
