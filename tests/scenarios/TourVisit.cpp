/*
 * Takes the viewer from launch through the entry button to the tour's main state, and hands tests
 * references into its main screen. Those are looked up anew on each call and need the tour's scene
 * to be loaded.
 */
#include "tests/scenarios/TourVisit.h"

#include "engine/scene/Scenes.h"
#include "modelhouse/screens/ModelhouseMainUI.h"

namespace plinth {

using namespace modelhouse;

void TourVisit::EnterTheTour(LaunchSpec device) {
    device.mode = "Modelhouse";
    // Keys that the caller has already set win, since insert leaves them alone.
    device.options.insert({{"modelhouse_id", "101"}, {"campaign_id", "5001"}});
    Launch(device);
    WaitText("입장하기");
    Seconds(1);
    TapText("입장하기");
    Drive().WaitState("MetaMain");
}

void TourVisit::StartWalking(LaunchSpec device) {
    EnterTheTour(std::move(device));
    WaitText("화면을 누르면 시작해요");
    Seconds(2);
    TapText("화면을 누르면 시작해요");
}

ModelhouseMainUI& TourVisit::Tour() {
    return *Service<Scenes>().FindComponent<ModelhouseMainUI>(Inactive::Include);
}

ModelhouseManager& TourVisit::Manager() {
    return Tour().Manager();
}

IUICollection& TourVisit::Screens() {
    // The using-declaration makes the inherited member nameable here. The pointer still belongs to
    // ScreenUI, so it can be called on the tour's screen.
    struct Access : ScreenUI {
        using ScreenUI::UICollection;
    };
    return (Tour().*&Access::UICollection)();
}

}  // namespace plinth
