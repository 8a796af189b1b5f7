#pragma once

#include "engine/canvas/widgets/ItemPager.h"
#include "engine/scene/SceneObject.h"

#include <functional>

namespace plinth::inline engine {
class Animator;
class Button;
class Toggle;
}  // namespace plinth::inline engine

namespace plinth::modelhouse {

class ModelhouseCharacterScrollCell;

/// One character of the carousel: its 3D cell under the place where the choice is shown, and its page dot.
struct CharacterCellData {
    Ref<SceneObject> characterCellObject;
    Ref<Toggle> linkedToggle;
};

/// What the carousel's cells share.
struct CharacterScrollViewContext {
    std::function<void(ModelhouseCharacterScrollCell&)> OnPressedCell;
    int SelectedIndex = 0;
    /// The scroll under way was started by a page dot, whose own dot is already on.
    bool fromToggleSelect = false;
    int selectedToggleIndex = 0;
};

/// The carousel of characters: a pager whose cells drive the characters' 3D cells along their clips.
class ModelhouseCharacterScrollView
    : public ItemPager<CharacterCellData, CharacterScrollViewContext, ModelhouseCharacterScrollCell> {
public:
    static constexpr float ScrollSeconds = 0.4f;

    ModelhouseCharacterScrollView();

    /// Scrolls to a dot's character.
    void ScrollTo(int index);
    /// The carousel has come to rest on the character; its dot comes on unless a dot began the scroll.
    void CellSelected(int index) override;

    /// The page dots, in the characters' order.
    std::vector<Ref<Toggle>> selectDotToggles;
};

/// A cell of the carousel. As it moves across, it plays its button's clip "scroll" and its character's
/// "CharacterCellScroll" at its position, and the character passing the middle takes the choice.
class ModelhouseCharacterScrollCell : public ItemPagerCell<ModelhouseCharacterScrollView> {
public:
    /// How long a new cell stays quiet, so that the carousel's opening jumps make no sound.
    static constexpr float SelectSoundDelaySeconds = 0.1f;

    void Describe(Fields& fields) override;

    Ref<Animator> buttonAnimator;
    Ref<Button> button;

private:
    void Start() override;
    void Update() override;
    void UpdateContent(int item) override;
    void UpdatePosition(float position) override;
    void SetVisible(bool visible) override;

    Task<> DelayUntilPosition();

    Ref<SceneObject> characterCellObject;
    Ref<Animator> modelCellAnimator;
    bool readyToPlaySelectSound = false;
    float currentPosition = 0;
};

}  // namespace plinth::modelhouse
