#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "ui/core/BackStack.h"
#include "ui/core/ScreenUI.h"
#include "ui/core/TagUI.h"

#include <typeindex>

namespace plinth::inline engine {
class AssetSource;
}

namespace plinth::inline framework {
struct MessageHandler;
}  // namespace plinth::inline framework

namespace plinth::inline ui {

/// Owns a scene's screens, runs their frame steps and gives the back button to the topmost. Screens live under the
/// scene's object "PlinthUI"; preloaded ones wait under "PreloadedUI/Canvas".
class UIManager : public IManager, public IUICollection {
public:
    explicit UIManager(const PlinthDataProvider& dataProvider);

    /// Makes a screen or tag class known. `construct` hands each new instance its collaborators, before any hook:
    ///
    ///     ui.Register<DanjiUI>([&](DanjiUI& screen) { screen.Construct(danjiManager, camera); });
    template <std::derived_from<WidgetOwner> T>
    void Register(std::function<void(T&)> construct = {}) {
        RegisterComponents<T>();
        makers[typeid(T)] = [construct = std::move(construct)](SceneObject& object) -> WidgetOwner& {
            T& made = object.GetOrAddComponent<T>();
            if (construct)
                construct(made);
            return made;
        };
    }

    void Initialize() override;
    void Begin() override;
    void Do() override;
    void LastDo() override;
    void End(bool forRelease) override;
    void Release(ReleaseReason reason) override;

    void Show(bool show) override;
    bool IsShow() const override { return isShow; }
    void HideUIForScreenShot() override;
    void PushBackButtonEventReceiver(IBackButtonEventReceiver& receiver) override;
    void PopBackButtonEventReceiver(IBackButtonEventReceiver& receiver) override;

    /// Where the templates are read; by default the built-in assets.
    AssetSource* templates;

private:
    ScreenUI& OpenScreen(const std::type_info& type, const UIParam& param, bool outOfCanvasGroup) override;
    void PreLoadScreen(const std::type_info& type, const UIParam& param) override;
    void CloseScreen(const std::type_info& type) override;
    Ref<ScreenUI> FindScreen(bool (*matches)(ScreenUI*)) const override;
    TagUI& AttachTag(const std::type_info& type, SceneObject& parent) override;

    WidgetOwner& Make(const std::type_info& type, std::string_view folder, std::string name, Ref<SceneObject> parent);
    ScreenUI& CreateScreen(const std::type_info& type, Ref<SceneObject> parent);
    Ref<ScreenUI> Created(const std::type_info& type) const;
    void ForEachActive(const std::function<void(ScreenUI&)>& step);
    SceneObject& ScreenRoot();
    void SetScreensAlpha(float alpha);
    void CountAnimations(int running);
    void CheckResolution();
    void OnMessage(const MessageHandler& message);

    const PlinthDataProvider& dataProvider;
    std::unordered_map<std::type_index, std::function<WidgetOwner&(SceneObject&)>> makers;
    std::vector<Ref<ScreenUI>> createdUIs, activeUIs;
    Ref<SceneObject> screenRoot, preloadedRoot;
    BackStack backStack;
    IVec2 screenSize;
    int animationingCount = 0;
    bool hostPressedBack = false;
    bool isShow = true;
};

}  // namespace plinth::inline ui
