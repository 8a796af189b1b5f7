#pragma once

#include "ui/core/ScreenUI.h"

namespace plinth::inline engine {
class Camera;
class CanvasGroup;
class RawImage;
class RenderTexture;
class Toggle;
class ToggleGroup;
}  // namespace plinth::inline engine

namespace plinth::inline framework {
class IPlinthFramework;
}

namespace plinth::modelhouse {

class ModelhouseCharacterScrollView;
class ModelhouseManager;

/// Before the tour the visitor picks a character from a carousel of the scene's characters, drawn live by a camera of
/// its own, with a page dot for each. "입장하기" stores the choice and starts the tour behind a white fade.
class ModelhouseSelectCharacter : public ScreenUI {
public:
    /// How long the fade to the tour takes.
    static constexpr float EnterFadeSeconds = 1.5f;

    void Construct(IPlinthFramework& framework, ModelhouseManager& manager) {
        plinthFramework = &framework;
        modelhouseManager = &manager;
    }
    void Describe(Fields& fields) override;

    void Initialize() override;
    void Begin(const UIParam& param) override;
    void Close() override;

    /// The name of the character chosen last.
    std::string PlayerName;

    Ref<SceneObject> characterScrollCellTemplate, selectedDotTemplate;
    Ref<ModelhouseCharacterScrollView> scrollView;
    Ref<ToggleGroup> selectedDotToggle;

private:
    void OnCreate() override;

    void CreateDummyCharacters();
    void ClearCharacterModels();
    Task<> InitCellPositions(int count);
    void InitCharacterCamera();
    void OnChangeResoluton(int width, int height);
    void SelectCellByToggle(Toggle& toggle, bool on);
    void OnClickEnter();
    void Save();
    void OnClickExit();

    Ref<Camera> CharacterCamera;
    std::shared_ptr<RenderTexture> RenderTexture;
    Ref<RawImage> CharacterTexture;
    Ref<CanvasGroup> CanvasGroup;
    Ref<SceneObject> SelectCharacter;
    std::vector<Ref<SceneObject>> modelObjects, modelCellObjects;

    IPlinthFramework* plinthFramework = nullptr;
    ModelhouseManager* modelhouseManager = nullptr;
};

}  // namespace plinth::modelhouse
