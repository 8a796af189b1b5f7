#pragma once

#include "engine/scene/Ref.h"
#include "ui/core/UIParam.h"

#include <typeinfo>

namespace plinth::inline engine {
class SceneObject;
}

namespace plinth::inline ui {

class IBackButtonEventReceiver;
class ScreenUI;
class TagUI;

/// The screens and tags of a scene, by class. Each screen exists once: it is made on first use and then reused.
/// Using a class that the `UIManager` has not registered, or that has no template, throws.
class IUICollection {
public:
    /// Begins the screen, also when it is open already. One `outOfCanvasGroup` needs its own canvas, and is beyond the
    /// reach of `Close` and `Show`.
    template <class T>
    T& Open(const UIParam& param = {}, bool outOfCanvasGroup = false) {
        return static_cast<T&>(OpenScreen(typeid(T), param, outOfCanvasGroup));
    }
    /// Makes the screen ahead of time, unseen. Does nothing once it exists.
    template <class T>
    void PreLoad(const UIParam& param = {}) {
        PreLoadScreen(typeid(T), param);
    }
    /// Calls `Close` and dispatches `MessageUIClosed` if the screen has ever been opened, even if it is closed now.
    template <class T>
    void Close() {
        CloseScreen(typeid(T));
    }
    /// The first open screen that is a `T`. One that closed itself counts until `Close<T>`: see `ScreenUI::IsVisible`.
    template <class T>
    Ref<T> Find() const {
        return FindScreen([](ScreenUI* screen) { return dynamic_cast<T*>(screen) != nullptr; }).template As<T>();
    }
    /// Makes a tag under `parent`. The caller destroys it.
    template <class T>
    T& Attach(SceneObject& parent) {
        return static_cast<T&>(AttachTag(typeid(T), parent));
    }

    /// Makes the screens and the scene's labels transparent, or opaque again.
    virtual void Show(bool show) = 0;
    virtual bool IsShow() const = 0;
    /// Makes the screens transparent, and leaves the scene's labels.
    virtual void HideUIForScreenShot() = 0;

    virtual void PushBackButtonEventReceiver(IBackButtonEventReceiver& receiver) = 0;
    /// Removes it wherever it is, except at the bottom: the first receiver stays for good.
    virtual void PopBackButtonEventReceiver(IBackButtonEventReceiver& receiver) = 0;

protected:
    ~IUICollection() = default;

    virtual ScreenUI& OpenScreen(const std::type_info& type, const UIParam& param, bool outOfCanvasGroup) = 0;
    virtual void PreLoadScreen(const std::type_info& type, const UIParam& param) = 0;
    virtual void CloseScreen(const std::type_info& type) = 0;
    virtual Ref<ScreenUI> FindScreen(bool (*matches)(ScreenUI*)) const = 0;
    virtual TagUI& AttachTag(const std::type_info& type, SceneObject& parent) = 0;
};

}  // namespace plinth::inline ui
