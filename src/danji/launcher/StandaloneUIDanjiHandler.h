#pragma once

#include "danji/launcher/DanjiHistory.h"
#include "engine/scene/SceneObject.h"
#include "ui/core/IStandaloneUIHandler.h"

namespace plinth::inline engine {
class Dropdown;
class Text;
class TextField;
}  // namespace plinth::inline engine

namespace plinth::danji {

/// The launcher's tab for a complex. It looks up the id as it is typed, and starts only a complex that has 3D data.
class StandaloneUIDanjiHandler : public Component, public IStandaloneUIHandler {
public:
    void Describe(Fields& fields) override;

    std::string_view Name() const override { return ToString(PlinthMode::Danji); }
    void OnStageChanged(const PlinthStage& stage) override;
    std::optional<LaunchOptions> Try(LaunchOptions base) override;

private:
    void OnCreate() override;

    void OnHistoryValueChanged(int index);
    void RestartCheck();
    Task<> GetPlinthExists(std::string danjiId);
    void ShowAnswer(std::string_view name, std::string_view support);
    void UpdateDanjiHistory();

    Ref<TextField> danjiIdInput, dongInput, hoInput;
    Ref<Text> danjiNameText, danjiSupportMessage;
    Ref<Dropdown> history, item;

    DanjiHistory historyData;
    PlinthStage currentStage;
    bool plinthExists = false;
    std::string danjiName;
    Task<> check;
};

}  // namespace plinth::danji
