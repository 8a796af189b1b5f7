/*
 * Holds the two registration lists of the UI layer: component types, which are registered without
 * reference to a manager, and screens, which are registered with the one manager passed in. Most
 * screens need nothing but their type. Two also get a callback that hands them a service through
 * `Construct`.
 */
#include "ui/UiComponents.h"

#include "ui/core/AnimationEventCallback.h"
#include "ui/core/SpriteStore.h"
#include "ui/core/Themed.h"
#include "ui/core/UIManager.h"
#include "ui/dev/DevOverlays.h"
#include "ui/dev/LoadingPanelForTest.h"
#include "ui/popups/DialogPopup.h"
#include "ui/popups/ErrorExitUI.h"
#include "ui/popups/LoadingPanel.h"
#include "ui/popups/MediaInfoWindow.h"
#include "ui/popups/MessageBox.h"
#include "ui/popups/RetryUI.h"
#include "ui/popups/RoomPresentation.h"
#include "ui/popups/ToastMessage.h"
#include "ui/popups/TutorialToastMessage.h"
#include "ui/sheets/TermsAndPoliciesPopup.h"
#include "ui/sheets/TermsWebView.h"
#include "ui/video/PlinthVimeoPlayer.h"
#include "ui/widgets/CanvasFadeIn.h"
#include "ui/widgets/CanvasFadeMove.h"
#include "ui/widgets/CanvasFadeOut.h"
#include "ui/widgets/CanvasPingpong.h"
#include "ui/widgets/CanvasScalerFollower.h"
#include "ui/widgets/CircularSectorMeshRenderer.h"
#include "ui/widgets/CompareDivider.h"
#include "ui/widgets/FillScreen.h"
#include "ui/widgets/Followers.h"
#include "ui/widgets/Markers.h"
#include "ui/widgets/PlinthButton.h"
#include "ui/widgets/SafeArea.h"
#include "ui/widgets/ScaleInterpolator.h"
#include "ui/widgets/ScrollbarEx.h"
#include "ui/widgets/UIHandle.h"
#include "ui/widgets/UIZoomAndPanner.h"
#include "ui/widgets/UrlImage.h"

namespace plinth::inline ui {

// The component types are template arguments, so each needs its full definition from the headers
// above. A new component that templates are to use has to be added to one of these calls;
// including its header alone does not register it.
void RegisterUiComponents() {
    RegisterComponents<AnimationEventCallback, SpriteStore, ThemeButton, ThemeText, ThemeToggle>();
    RegisterComponents<CanvasFadeIn, CanvasFadeMove, CanvasFadeOut, CanvasPingpong, CanvasScalerFollower,
                       CompareDivider, PlinthButton, SafeArea, ScaleInterpolator, ScrollbarEx, SetPositionWithSafeArea,
                       UIHandle, UrlImage>();
    RegisterComponents<CircularSectorMeshRenderer, FillScreen, FollowTargetObjectUI, FollowTransform, LookAtCamera,
                       TrackTransform, UIZoomAndPanner>();
    RegisterComponents<DanjiEditorCameraController, HierarchyExpander, StairClimb, VimeoControllerCanvasGroup>();
    RegisterComponents<FpsCounter, LoadingPanelForTest, StatsOverlay, WebViewLoadingTimer>();
    RegisterComponents<PlinthVimeoPlayer>();
}

// Works on the given manager only, so each further manager needs a call of its own. The two
// callbacks capture `input` and `running` by reference and do not extend their lives: both objects
// must still exist whenever a callback runs.
void RegisterCommonScreens(UIManager& ui, IInputManager& input, IPlinthFramework& running) {
    ui.Register<DialogPopup>();
    // The framework reaches this screen only through `Construct`; a registration by type alone, as
    // for its neighbours, would leave that call out.
    ui.Register<ErrorExitUI>([&running](ErrorExitUI& screen) { screen.Construct(running); });
    ui.Register<LoadingPanel>();
    ui.Register<LoadingPanelForAssetBundle>();
    ui.Register<MediaInfoWindow>();
    ui.Register<MessageBox>();
    ui.Register<RetryUI>();
    ui.Register<RoomPresentation>();
    ui.Register<TermsAndPoliciesPopup>();
    ui.Register<TermsWebView>();
    // The same pattern with the input manager, which the toast takes and `TutorialToastMessage`
    // below is not given here.
    ui.Register<ToastMessage>([&input](ToastMessage& toast) { toast.Construct(input); });
    ui.Register<TutorialToastMessage>();
}

}  // namespace plinth::inline ui
