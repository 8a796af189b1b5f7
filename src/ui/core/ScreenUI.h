#pragma once

#include "engine/scene/Event.h"
#include "framework/lifecycle/IManager.h"
#include "ui/core/IBackButtonEventReceiver.h"
#include "ui/core/IUICollection.h"
#include "ui/core/WidgetOwner.h"

#include <map>

namespace plinth::inline engine {
class Button;
class Toggle;
}  // namespace plinth::inline engine

namespace plinth::inline framework {
class PlinthDataProvider;
}

namespace plinth::inline ui {

class AnimatorStateHandler;

/// Base of every screen and popup, made from "ui/screens/<class>.json": see docs/screens.md.
/// An override of a step calls the base, first unless it says otherwise.
class ScreenUI : public WidgetOwner {
public:
    using Action = std::function<void()>;
    /// Takes the toggle's name and its new state.
    using ToggleAction = std::function<void(const std::string&, bool)>;

    ScreenUI();
    ~ScreenUI() override;

    /// Once. Wires the buttons, toggles and animators that exist by then, and applies the theme and the string table.
    virtual void Initialize();
    virtual void PreLoad(const UIParam& param) { parameter = param; }
    /// At each opening, also of a screen that is open.
    virtual void Begin(const UIParam& param);
    /// Each frame from `Open` until `IUICollection::Close`, even if the screen has closed itself.
    virtual void Do() {}
    virtual void LastDo() {}
    /// Also comes when the screen is closed already, so it must be harmless to repeat.
    virtual void Close();
    /// Hides the screen but leaves it on the back stack.
    virtual void Ok();
    /// The direct child "Close" was clicked.
    virtual void OnClickCloseButton() { Close(); }
    /// Once, after the last `Close`.
    virtual void Release(ReleaseReason reason);

    /// Why the screen wants the full frame rate in this frame; empty when it doesn't.
    virtual std::string_view FullThrottle() const { return {}; }
    /// True for a screen that each opening puts above its siblings.
    virtual bool IsLastLayer() const { return false; }

    void SetVisible(bool visible) { Object().SetActive(visible); }
    bool IsVisible() const { return Object().ActiveSelf(); }
    /// False while a fade on the screen's own object is under way.
    bool CanvasAnimCompleted() const;
    /// How many of its animators are playing a clip that will end.
    int AnimationCount() const;

    /// Actions run in the order they were added. Empty, and nothing is added, when there is no such button.
    Ref<Button> AddButtonClickEvent(std::string_view name, Action action);
    void RemoveButtonClickEvent(std::string_view name);
    Ref<Toggle> AddToggleClickEvent(std::string_view name, ToggleAction action);
    /// Runs the actions, as a click would.
    void Click(std::string_view name);
    void Click(Toggle& toggle);

    /// For the state `clipName` of the animator on the object `name`, which must exist. See `AnimatorStateHandler`.
    void AddAnimationBeginEvent(std::string_view name, std::string clipName, Action action);
    void AddAnimationEndEvent(std::string_view name, std::string clipName, Action action);

    /// Each is cleared once it has been raised.
    Event<> OnClose, OnOk;

protected:
    // Both are there from before the first hook.
    IUICollection& UICollection() const { return *collection; }
    const PlinthDataProvider& DataProvider() const { return *provider; }
    /// That of the last `PreLoad` or `Begin`.
    const UIParam& Parameter() const { return parameter; }

private:
    friend class UIManager;

    template <class Widget, class... Args>
    struct Entity {
        Ref<Widget> widget;
        Event<Args...> actions;
    };

    void WireButtons();
    void WireToggles();
    AnimatorStateHandler& HandlerOf(std::string_view name);
    IBackButtonEventReceiver* AsManagedReceiver();

    IUICollection* collection = nullptr;
    const PlinthDataProvider* provider = nullptr;
    UIParam parameter;
    std::map<std::string, Entity<Button>, std::less<>> buttonEntities;
    std::map<std::string, Entity<Toggle, std::string, bool>, std::less<>> toggleEntities;
    std::vector<std::unique_ptr<AnimatorStateHandler>> animatorHandlers;
};

}  // namespace plinth::inline ui
