/*
 * Passes the module's requests on to the C callbacks that the host supplied, turning engine types
 * into those of the interface and extras into JSON text. Keyboard and quit reports also remember
 * what was told, so that the host does not hear the same thing twice.
 */
#include "app/api/CallbackHost.h"

#include "engine/assets/Json.h"

namespace plinth::app {

plinth_orientation ToApi(Orientation orientation) {
    // Indexed by the engine's enumeration, so the order here must be that of `Orientation`.
    constexpr plinth_orientation Values[] = {PLINTH_PORTRAIT, PLINTH_LANDSCAPE_RIGHT, PLINTH_LANDSCAPE_LEFT};
    return Values[int(orientation)];
}

void CallbackHost::OnBroadcast(const std::string& action, const Extras& extras) {
    // Made an object from the start, so that no extras give "{}" and not "null".
    Json object = Json::object();
    for (const auto& [key, value] : extras)
        object[key] = value;
    // Both texts may be gone after the call, so a host that needs them longer must copy them.
    Call(callbacks.broadcast, action.c_str(), object.dump().c_str());
}

void CallbackHost::SetStatusBarVisible(bool visible) {
    Call(callbacks.broadcast, PLINTH_TOGGLE_STATUS_BAR, Json{{"show", visible}}.dump().c_str());
}

plinth_orientation_request ToApi(const OrientationRequest& request) {
    return {
        .orientation = ToApi(request.orientation),
        .automatic = request.automatic,
        .allow_portrait = request.portrait,
        .allow_landscape_left = request.landscapeLeft,
        .allow_landscape_right = request.landscapeRight,
    };
}

void CallbackHost::SetOrientation(Orientation orientation) {
    Call(callbacks.orientation, ToApi(orientation));
}

void CallbackHost::OnOrientationRequest(const OrientationRequest& request) {
    if (orientationListener) {
        // A local value: the listener may read it during the call but must not keep the pointer.
        const plinth_orientation_request told = ToApi(request);
        orientationListener(callbacks.user, &told);
    }
}

void CallbackHost::SetKeyboardWanted(bool wanted) {
    // Reports changes alone: after wanted, wanted, unwanted, the second request is not passed on.
    if (std::exchange(keyboardWanted, wanted) != wanted)
        Call(callbacks.keyboard, wanted);
}

void CallbackHost::ReportQuit() {
    // Without an exit code the second operand is not evaluated and the flag stays unset, so a
    // report can still go out once the code is known. After that, further calls do nothing.
    if (exitCode && !std::exchange(quitReported, true))
        Call(callbacks.quit, *exitCode);
}

}  // namespace plinth::app
