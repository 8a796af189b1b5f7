/*
 * Runs a screen from wiring to release and routes widget events to actions kept by name.
 * `Initialize` finds the widgets and files them by object name; later lookups use those maps, so
 * it must run before actions are added. `Begin` shows the screen and collects the callbacks, which
 * `Ok` and `Close` raise after hiding it. `Begin` and `Close` also push and pop the screen on the
 * collection's back stack when it leaves that to them.
 */
#include "ui/core/ScreenUI.h"

#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Toggle.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "ui/core/AnimatorStateHandler.h"
#include "ui/core/Themed.h"
#include "ui/widgets/CanvasFadeIn.h"
#include "ui/widgets/CanvasFadeOut.h"

#include <algorithm>

namespace plinth::inline ui {

// Defined here because the header only forward-declares `AnimatorStateHandler`, and `unique_ptr`
// needs the full type to destroy one.
ScreenUI::ScreenUI() = default;
ScreenUI::~ScreenUI() = default;

void ScreenUI::Initialize() {
    WireButtons();
    WireToggles();
    for (const Ref<Animator>& animator : FindAll<Animator>())
        animatorHandlers.push_back(std::make_unique<AnimatorStateHandler>(*animator));
    for (const Ref<Themed>& themed : FindAll<Themed>())
        themed->ApplyTheme(provider->Options());
    LocalizeTexts();
}

void ScreenUI::Begin(const UIParam& param) {
    parameter = param;
    for (const auto& handler : animatorHandlers)
        handler->Reset();
    SetVisible(true);

    // Handlers add up: after two openings without an `Ok` between them, the next `Ok` runs both.
    if (param.okHandler)
        OnOk.Add(param.okHandler);
    if (param.closeHandler)
        OnClose.Add(param.closeHandler);
    if (IBackButtonEventReceiver* receiver = AsManagedReceiver())
        collection->PushBackButtonEventReceiver(*receiver);
}

void ScreenUI::Close() {
    SetVisible(false);
    if (IBackButtonEventReceiver* receiver = AsManagedReceiver())
        collection->PopBackButtonEventReceiver(*receiver);
    // Last, and from a copy: a handler may open the screen again.
    std::exchange(OnClose, {}).Raise();
}

void ScreenUI::Ok() {
    SetVisible(false);
    // Emptied before raising, so a handler that opens the screen again adds to a fresh event.
    std::exchange(OnOk, {}).Raise();
}

void ScreenUI::Release(ReleaseReason) {
    // The waiting callbacks are dropped here, not run.
    OnClose.Clear();
    OnOk.Clear();
}

bool ScreenUI::CanvasAnimCompleted() const {
    const auto* fadeOut = Object().TryGet<CanvasFadeOut>();
    const auto* fadeIn = Object().TryGet<CanvasFadeIn>();
    // A missing fade counts as completed, so a screen with neither is done at once.
    return (!fadeOut || fadeOut->Completed()) && (!fadeIn || fadeIn->Completed());
}

int ScreenUI::AnimationCount() const {
    return int(std::ranges::count_if(animatorHandlers, &AnimatorStateHandler::IsAnimating));
}

Ref<Button> ScreenUI::AddButtonClickEvent(std::string_view name, Action action) {
    const auto entity = buttonEntities.find(name);
    if (entity == buttonEntities.end())
        return {};
    // An empty action turns the call into a plain lookup of the widget.
    if (action)
        entity->second.actions.Add(std::move(action));
    return entity->second.widget;
}

void ScreenUI::RemoveButtonClickEvent(std::string_view name) {
    if (const auto entity = buttonEntities.find(name); entity != buttonEntities.end())
        entity->second.actions.Clear();
}

Ref<Toggle> ScreenUI::AddToggleClickEvent(std::string_view name, ToggleAction action) {
    const auto entity = toggleEntities.find(name);
    if (entity == toggleEntities.end())
        return {};
    if (action)
        entity->second.actions.Add(std::move(action));
    return entity->second.widget;
}

void ScreenUI::Click(std::string_view name) {
    if (const auto entity = buttonEntities.find(name); entity != buttonEntities.end())
        entity->second.actions.Raise();
}

void ScreenUI::Click(Toggle& toggle) {
    // Looks up the toggle's present name, so one renamed after wiring no longer finds its actions.
    // Buttons keep the name they were wired with.
    if (const auto entity = toggleEntities.find(toggle.Object().Name()); entity != toggleEntities.end())
        entity->second.actions.Raise(entity->first, toggle.IsOn());
}

void ScreenUI::AddAnimationBeginEvent(std::string_view name, std::string clipName, Action action) {
    HandlerOf(name).AddBeginHandler(std::move(clipName), std::move(action));
}

void ScreenUI::AddAnimationEndEvent(std::string_view name, std::string clipName, Action action) {
    HandlerOf(name).AddEndHandler(std::move(clipName), std::move(action));
}

void ScreenUI::WireButtons() {
    for (const Ref<Button>& button : FindAll<Button>()) {
        const std::string& name = button->Object().Name();
        const bool isDirectChild = button->Object().Parent().Get() == &Object();
        // These two hooks sit on the widget itself, outside the named actions, so
        // `RemoveButtonClickEvent` leaves them in place. A "Close" deeper in the tree gets only
        // its named actions.
        if (isDirectChild && name == "Close")
            button->clicked.Add(this, &ScreenUI::OnClickCloseButton);
        if (isDirectChild && name == "Ok")
            button->clicked.Add(this, &ScreenUI::Ok);
        button->clicked.Add(this, [this, name] { Click(name); });
        // Buttons of the same name share one entry: a click on either runs its actions, while
        // `widget` is the last one found.
        buttonEntities[name].widget = button;
    }
}

void ScreenUI::WireToggles() {
    for (const Ref<Toggle>& toggle : FindAll<Toggle>()) {
        toggle->valueChanged.Add(this, [this, toggle](bool) { Click(*toggle); });
        toggleEntities[toggle->Object().Name()].widget = toggle;
    }
}

AnimatorStateHandler& ScreenUI::HandlerOf(std::string_view name) {
    const auto found = std::ranges::find(animatorHandlers, name, &AnimatorStateHandler::Name);
    if (found == animatorHandlers.end())
        throw MissingReference(fmt::format("{} has no animator \"{}\"", Object().Path(), name));
    return **found;
}

// Null both for a screen that is no receiver and for one that pushes and pops itself.
IBackButtonEventReceiver* ScreenUI::AsManagedReceiver() {
    auto* receiver = dynamic_cast<IBackButtonEventReceiver*>(this);
    return receiver && !receiver->CustomLifeCycle() ? receiver : nullptr;
}

}  // namespace plinth::inline ui
