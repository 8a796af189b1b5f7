/*
 * Pairs each screen type of the model house with a function that hands a screen its collaborators
 * through `Construct`. Some screens take the whole manager, others only the part they use, such as
 * its covering, stations or audio controller. Those parts are fetched inside the functions, so
 * they are looked up when a function runs, and the manager must have them ready by then.
 */
#include "modelhouse/ModelhouseScreens.h"

#include "modelhouse/ModelhouseManager.h"
#include "modelhouse/legacy/ModelhouseImageViewPopup.h"
#include "modelhouse/legacy/ModelhouseMapUI.h"
#include "modelhouse/legacy/ModelhouseZoneUI.h"
#include "modelhouse/screens/ModelhouseChatbotWebViewUI.h"
#include "modelhouse/screens/ModelhouseCloseUI.h"
#include "modelhouse/screens/ModelhouseDPad.h"
#include "modelhouse/screens/ModelhouseInquireUI.h"
#include "modelhouse/screens/ModelhouseMainUI.h"
#include "modelhouse/screens/ModelhouseSelectCharacter.h"
#include "modelhouse/screens/ModelhouseSpeechBubbleUI.h"
#include "modelhouse/screens/ModelhouseToastMessage.h"
#include "modelhouse/screens/ModelhouseWebViewUI.h"
#include "modelhouse/screens/VimeoFullScreenUI.h"
#include "modelhouse/viewers/ModelhouseObjectVRUI.h"
#include "modelhouse/viewers/ModelhouseResortVRUI.h"
#include "ui/core/UIManager.h"

namespace plinth::modelhouse {

// The lambdas capture by reference, and the parameters are themselves references, so the captures
// stay valid after this function returns, but only as long as the caller's four objects live. They
// must outlast the last run of any lambda.
void RegisterModelhouseScreens(UIManager& ui, ModelhouseManager& manager, IPlinthFramework& running,
                               IInputManager& input, NetworkManager& network) {
    ui.Register<ModelhouseMainUI>([&](ModelhouseMainUI& screen) { screen.Construct(manager); });
    ui.Register<ModelhouseCloseUI>([&](ModelhouseCloseUI& screen) { screen.Construct(running, manager); });
    ui.Register<ModelhouseDPad>([&](ModelhouseDPad& screen) { screen.Construct(manager, input); });
    ui.Register<ModelhouseSelectCharacter>(
        [&](ModelhouseSelectCharacter& screen) { screen.Construct(running, manager); });
    ui.Register<ModelhouseToastMessage>([&](ModelhouseToastMessage& screen) { screen.Construct(input); });
    ui.Register<ModelhouseInquireUI>([&](ModelhouseInquireUI& screen) { screen.Construct(network, manager); });
    // `AudioController()` dereferences a `Ref` held by the manager, so the controller must be set
    // when this function runs.
    ui.Register<ModelhouseWebViewUI>([&](ModelhouseWebViewUI& screen) { screen.Construct(manager.AudioController()); });
    // The camera is asked for on each run, so the screen gets the one the scene parts hold at that
    // moment.
    ui.Register<ModelhouseSpeechBubbleUI>(
        [&](ModelhouseSpeechBubbleUI& screen) { screen.Construct(manager.SceneParts().ModelhouseCamera()); });
    ui.Register<ModelhouseResortVRUI>([&](ModelhouseResortVRUI& screen) { screen.Construct(manager); });
    ui.Register<ModelhouseChatbotWebViewUI>(
        [&](ModelhouseChatbotWebViewUI& screen) { screen.Construct(manager.AudioController()); });
    ui.Register<ModelhouseObjectVRUI>([&](ModelhouseObjectVRUI& screen) { screen.Construct(manager); });
    ui.Register<VimeoFullScreenUI>(
        [&](VimeoFullScreenUI& screen) { screen.Construct(manager.AudioController(), manager.Covering()); });
    // Nothing opens these; they are ready for whoever would.
    ui.Register<ModelhouseImageViewPopup>(
        [&](ModelhouseImageViewPopup& screen) { screen.Construct(manager.Covering()); });
    ui.Register<ModelhouseMapUI>(
        [&](ModelhouseMapUI& screen) { screen.Construct(manager.Stations(), manager.Campaign()); });
    ui.Register<ModelhouseZoneUI>([&](ModelhouseZoneUI& screen) { screen.Construct(manager.Stations()); });
}

}  // namespace plinth::modelhouse
