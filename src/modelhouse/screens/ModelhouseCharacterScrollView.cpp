/*
 * Turns the pager's scroll position into the pose of each cell's button and character, and into
 * the choice of a character. Each cell reports to the shared context as it nears the middle or an
 * end, which moves the choice, its page dot and its sound. A scroll begun by a dot sets a flag
 * there, so that the cells passed on the way leave the dots alone until the target takes the
 * choice.
 */
#include "modelhouse/screens/ModelhouseCharacterScrollView.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/media/AudioSource.h"

namespace plinth::modelhouse {

namespace {

constexpr const char* ScrollState = "scroll";
constexpr const char* CharacterScrollState = "CharacterCellScroll";
/// A cell this near the middle, or at an end, takes the choice.
constexpr float MiddleReach = 0.05f;

}  // namespace

ModelhouseCharacterScrollView::ModelhouseCharacterScrollView() : ItemPager(ScrollSeconds) {}

void ModelhouseCharacterScrollView::CellSelected(int index) {
    ItemPager::CellSelected(index);
    if (index < 0 || index >= int(selectDotToggles.size()))
        return;
    // Turned on without notifying, so that a dot following the carousel does not itself report a
    // change.
    if (Toggle& dot = *selectDotToggles[std::size_t(index)]; !dot.IsOn() && !Context.fromToggleSelect)
        dot.SetOnWithoutNotify(true);
}

void ModelhouseCharacterScrollView::ScrollTo(int index) {
    Pager::ScrollTo(index, ScrollSeconds);
    // From 0 to 3, both indices become 3 at once. Cells passed on the way overwrite SelectedIndex;
    // when cell 3 takes it back, it matches selectedToggleIndex and the flag is cleared.
    Context.SelectedIndex = Context.selectedToggleIndex = index;
    Context.fromToggleSelect = true;
}

void ModelhouseCharacterScrollCell::Describe(Fields& fields) {
    ItemPagerCell::Describe(fields);
    fields("buttonAnimator", buttonAnimator);
    fields("button", button);
}

void ModelhouseCharacterScrollCell::Start() {
    if (button)
        button->clicked.Add(this, [this] { View().Context.OnPressedCell(*this); });
    readyToPlaySelectSound = false;
    StartRoutine(DelayUntilPosition());
}

// After the delay the cell may play its sound, and the audio source on its item's dot is enabled
// and unmuted. A cell with no item yet has a negative index and skips that part.
Task<> ModelhouseCharacterScrollCell::DelayUntilPosition() {
    co_await Delay(SelectSoundDelaySeconds);
    readyToPlaySelectSound = true;
    if (Index() >= 0)
        if (const Ref<AudioSource> sound = View().Item(Index()).linkedToggle->Object().GetComponent<AudioSource>()) {
            sound->SetEnabled(true);
            sound->mute = false;
        }
}

void ModelhouseCharacterScrollCell::UpdateContent(int item) {
    const Ref<SceneObject> cell = View().Item(item).characterCellObject;
    // A cell can be given another item, so the character it showed before is hidden first; the
    // same character again is not switched off and on.
    if (characterCellObject && characterCellObject != cell)
        characterCellObject->SetActive(false);
    characterCellObject = cell;
    characterCellObject->SetActive(true);
    modelCellAnimator = characterCellObject->GetComponent<Animator>();
}

// The character follows the path that its cell's clip describes across the carousel, clip frozen at the position.
void ModelhouseCharacterScrollCell::Update() {
    if (!modelCellAnimator)
        return;
    // The offset is cleared on every frame before the clip is played again, so no earlier movement
    // of the character adds up.
    if (const Ref<SceneObject> character = characterCellObject->FindChild("character"))
        character->SetLocalPosition({});
    modelCellAnimator->Play(CharacterScrollState, -1, currentPosition);
}

// The clip "scroll" lays the cell across the carousel, as its character's clip does in 3D.
void ModelhouseCharacterScrollCell::UpdatePosition(float position) {
    CharacterScrollViewContext& context = View().Context;
    const int index = Index();
    // With a reach of 0.05, position 0.46 is 0.04 from the middle and counts, while 0.44 is 0.06
    // away and does not.
    if (index >= 0 && (position >= 1 || position <= 0 || std::abs(position - 0.5f) < MiddleReach)) {
        Toggle& dot = *View().Item(index).linkedToggle;
        // Tested before the flag is cleared below, so the target of a dot's scroll does not set
        // its dot on this pass.
        if (!context.fromToggleSelect)
            dot.SetOnWithoutNotify(true);
        if (context.SelectedIndex != index) {
            context.SelectedIndex = index;
            if (context.selectedToggleIndex == index)
                context.fromToggleSelect = false;
            const Ref<AudioSource> sound = dot.Object().GetComponent<AudioSource>();
            if (sound && dot.Object().ActiveInHierarchy() && readyToPlaySelectSound)
                sound->Play();
        }
    }

    currentPosition = position;
    for (const auto& [animator, state] :
         {std::pair{buttonAnimator, ScrollState}, {modelCellAnimator, CharacterScrollState}})
        if (animator && animator->IsActiveAndEnabled()) {
            // Speed 0 stops the clip from running on by itself; only the scroll position moves it.
            animator->speed = 0;
            animator->Play(state, -1, position);
        }
}

void ModelhouseCharacterScrollCell::SetVisible(bool visible) {
    ItemPagerCell::SetVisible(visible);
    // Empty until UpdateContent has given the cell its first item.
    if (characterCellObject)
        characterCellObject->SetActive(visible);
}

}  // namespace plinth::modelhouse
