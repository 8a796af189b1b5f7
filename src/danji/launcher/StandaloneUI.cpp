/*
 * Builds the launcher screen at start: it fills the stage dropdown, makes a tab with its contents
 * from each handler template, and then looks at the launch intent. The handler of the current tab
 * is told the stage when the tab is turned on or the stage changes, and the start button asks it
 * for options. The button and the snapshot mode both end in Launch, which stores the options
 * before it loads the scene.
 */
#include "danji/launcher/StandaloneUI.h"

#include "danji/launcher/StackBrowserSnapshot.h"
#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Dropdown.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/system/HostInbox.h"
#include "engine/system/Log.h"
#include "framework/lifecycle/PlinthDataProvider.h"

namespace plinth::danji {

namespace {

std::string IntentExtra(std::string_view key) {
    // A missing extra reads as an empty string, so callers cannot tell it from one sent empty.
    const auto& extras = Service<HostInbox>().intentExtras;
    const auto found = extras.find(key);
    return found == extras.end() ? "" : found->second;
}

}  // namespace

void StandaloneUI::Construct(PlinthDataProvider& provider, std::function<void(PlinthMode)> load) {
    // The provider is kept as a plain pointer, so it has to outlive this screen.
    dataProvider = &provider;
    loadLoadingScene = std::move(load);
}

void StandaloneUI::Describe(Fields& fields) {
    fields("handlerTemplates", handlerTemplates);
    fields("tabTemplate", tabTemplate);
    fields("tabContainer", tabContainer);
    fields("tabContentsPanel", tabContentsPanel);
    fields("stage", stage);
}

void StandaloneUI::Start() {
    std::vector<std::string> stageNames;
    for (const PlinthStage& each : PlinthStage::List())
        stageNames.push_back(each.StageString);
    // The options keep the order of PlinthStage::List(), because PassOnStage uses the dropdown's
    // index to look the stage up there.
    stage->SetOptions(std::move(stageNames));
    stage->valueChanged.Add(this, [this](int) { PassOnStage(); });

    for (const Ref<SceneObject>& handlerTemplate : handlerTemplates)
        Guarded([&] { AddTab(*handlerTemplate); });
    Object().Require<Button>("Go").clicked.Add(this, &StandaloneUI::OnClickGO);
    CheckRunSnapshotMode();
}

void StandaloneUI::AddTab(SceneObject& handlerTemplate) {
    const std::string_view name = handlerTemplate.Require<IStandaloneUIHandler>().Name();
    const Ref<SceneObject> contents = Instantiate(handlerTemplate, tabContentsPanel);
    contents->SetActive(false);

    Toggle& tab = Instantiate(*tabTemplate, tabContainer);
    for (const Ref<Text>& label : tab.Object().GetComponentsInChildren<Text>(Inactive::Include))
        label->SetLiteral(name);
    tab.Object().SetActive(true);
    // A tab that is turned on hears the stage at once, since changes made while another tab was
    // current did not reach its handler. Turning a tab off hides its contents but leaves
    // currentHandler alone.
    tab.valueChanged.Add(this, [this, contents](bool on) {
        contents->SetActive(on);
        if (on) {
            currentHandler = contents->GetComponent<IStandaloneUIHandler>();
            PassOnStage();
        }
    });
    // The listener has to be in place by now, as turning the first tab on is what sets
    // currentHandler. With three templates the first gets true, and the other two, finding a
    // handler, get false.
    tab.SetOn(!currentHandler);
}

void StandaloneUI::PassOnStage() {
    if (currentHandler)
        currentHandler->OnStageChanged(PlinthStage::List().at(stage->Value()));
}

void StandaloneUI::OnClickGO() {
    if (!currentHandler)
        return;
    // The handler works on a copy and refuses by returning nothing; the stored options then stay
    // as they were.
    if (std::optional<LaunchOptions> options = currentHandler->Try(dataProvider->Options().CopyForLaunch()))
        Launch(std::move(*options));
}

void StandaloneUI::Launch(LaunchOptions options) {
    // The options go in first, because the scene is chosen by the mode that the provider holds
    // afterwards.
    dataProvider->Update(std::move(options));
    loadLoadingScene(dataProvider->Options().mode);
}

void StandaloneUI::CheckRunSnapshotMode() {
    // Only the exact text "true" counts; "1" or "True" leaves the launcher as it is.
    if (IntentExtra("snapshot_mode") != "true")
        return;

    // The launch does not happen within this call: the new component waits for the end of a frame,
    // then finds this screen and calls StartSnapshot.
    SceneObject::Create("StackBrowserSnapshot")
        .AddComponent<StackBrowserSnapshot>(SnapshotOrder{.Stage = IntentExtra("stage"),
                                                          .DanjiId = IntentExtra("danji_id"),
                                                          .Dong = IntentExtra("dong_id"),
                                                          .Ho = IntentExtra("ho_id"),
                                                          .SlackUrl = IntentExtra("slack_url")});
}

void StandaloneUI::StartSnapshot(const PlinthStage& snapshotStage, std::string danjiId) {
    // No tab's handler is asked here, so the id is not looked up first. The building and the unit
    // are not set either; StackBrowserSnapshot sends them later in MessageRequestSnapshot.
    LaunchOptions options = dataProvider->Options().CopyForLaunch();
    options.mode = PlinthMode::Danji;
    options.stage = snapshotStage;
    options.danjiId = std::move(danjiId);
    options.webViewSpHost = snapshotStage.SpHost;
    Launch(std::move(options));
}

}  // namespace plinth::danji
