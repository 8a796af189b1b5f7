/*
 * Runs the choice of a character from opening to tour. Begin hides the panel, copies the manager's
 * characters into cells on the stage with a dot for each, and starts InitCellPositions, which
 * settles the carousel before it shows anything. The camera and the image on the panel share one
 * render texture, so whatever replaces it must set both. Entering saves the choice, locks the
 * panel and starts the tour from the fade's callback; Close gives up the texture and the copies.
 */
#include "modelhouse/screens/ModelhouseSelectCharacter.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/math/Rotation.h"
#include "engine/media/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/system/Preferences.h"
#include "engine/system/Screen.h"
#include "framework/lifecycle/IPlinthFramework.h"
#include "modelhouse/ModelhouseManager.h"
#include "modelhouse/core/ModelhouseAudioController.h"
#include "modelhouse/core/TourAnalytics.h"
#include "modelhouse/screens/ModelhouseCharacterScrollView.h"
#include "ui/helpers/UiState.h"

#include <fmt/format.h>

namespace plinth::modelhouse {

namespace {

// Both are in the stage's own frame: 1.25 up and 4.2 out along its z axis, where the half turn
// about y faces the camera back to the stage.
constexpr Vec3 CameraOffset{0, 1.25f, 4.2f}, CameraAngles{5, 180, 0};
/// The opening's moves: short, and out of sight.
constexpr float OpeningScrollSeconds = 0.1f, OpeningPauseSeconds = 0.2f;

}  // namespace

void ModelhouseSelectCharacter::Describe(Fields& fields) {
    ScreenUI::Describe(fields);
    fields("characterScrollCellTemplate", characterScrollCellTemplate);
    fields("selectedDotTemplate", selectedDotTemplate);
    fields("scrollView", scrollView);
    fields("selectedDotToggle", selectedDotToggle);
}

void ModelhouseSelectCharacter::OnCreate() {
    CharacterCamera = Object().Require<Camera>("character_camera");
    CharacterTexture = Object().Require<RawImage>("character_texture");
    // Inside this class the member CanvasGroup hides the type of the same name, so the type needs
    // its engine:: prefix; RenderTexture needs it for the same reason.
    CanvasGroup = Object().Require<engine::CanvasGroup>("select_character");
    SelectCharacter = Object().Require("select_character");
}

void ModelhouseSelectCharacter::Initialize() {
    ScreenUI::Initialize();
    AddButtonClickEvent("enter_button", [this] { OnClickEnter(); });
    AddButtonClickEvent("close_button", [this] { OnClickExit(); });
}

// The panel and the camera go dark first and stay so until InitCellPositions turns them on.
// Interaction is given back here because OnClickEnter takes it away and nothing else in the class
// restores it.
void ModelhouseSelectCharacter::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    SelectCharacter->SetActive(false);
    CharacterCamera->Object().SetActive(false);
    CanvasGroup->interactable = true;
    UiHelper::State().OnChangeResoluton.Add(this, &ModelhouseSelectCharacter::OnChangeResoluton);
    CreateDummyCharacters();
    RecordTourEvent(PinpointEventType::HS_SCREEN_VIEW, ScreenType::PLINTH_SALE3DTOUR_CHARACTER_SELECT, {});
}

void ModelhouseSelectCharacter::CreateDummyCharacters() {
    // Close has usually emptied the cells already, but it leaves the dots, so a second opening
    // would double them without this clearing.
    for (const Ref<SceneObject>& cell : modelObjects)
        Destroy(cell);
    modelObjects.clear();
    for (const Ref<Toggle>& dot : scrollView->selectDotToggles)
        Destroy(dot->Object());
    scrollView->selectDotToggles.clear();

    const Ref<SceneObject> stage = modelhouseManager->LoginCharacterPoint();
    std::vector<CharacterCellData> items;
    for (int i = 0; const Ref<SceneObject>& characterTemplate : modelhouseManager->CharacterObjects()) {
        SceneObject& dotObject = Instantiate(*selectedDotTemplate, selectedDotToggle->Object());
        dotObject.SetName(fmt::format("Dot_{}", i));
        dotObject.SetActive(true);
        Toggle& dot = dotObject.Require<Toggle>();
        // The handler passes the dot itself, and SelectCellByToggle works out its index from its
        // address, so no index is stored that could go stale.
        dot.valueChanged.Add(this, [this, &dot](bool on) { SelectCellByToggle(dot, on); });
        scrollView->selectDotToggles.emplace_back(dot);
        // It stays muted until its cell has settled.
        if (const Ref<AudioSource> sound = dotObject.GetComponent<AudioSource>()) {
            // Without a select sound from the manager, the dot keeps the clip of its template.
            if (const AudioClipPtr select = modelhouseManager->GetSelectSound())
                sound->clip = select;
            sound->mute = true;
        }

        SceneObject& cell = Instantiate(*characterScrollCellTemplate, stage);
        cell.SetName(fmt::format("[CharacterScrollCell_{:02}]", i));
        cell.SetLocalScale(Vec3(1));
        modelCellObjects.emplace_back(cell);

        // The copy becomes a child of its cell with its local pose reset, so it stands at the
        // cell's origin and moves with it, wherever the original stands in the scene.
        SceneObject& character = Instantiate(*characterTemplate, cell);
        character.SetName("character");
        character.SetLocalRotation({});
        character.SetLocalPosition({});
        character.SetLocalScale(Vec3(1));
        character.SetLayerRecursively(LayerIndex(ModelHouseLayer::ModelhouseCharacter));
        // An enabled agent would hold the copy to the navigation mesh and work against the cell's
        // movement. Inactive children are searched too, so that an agent there cannot take over
        // when it is activated later.
        if (const Ref<NavMeshAgent> agent = character.GetComponentInChildren<NavMeshAgent>(Inactive::Include))
            agent->SetEnabled(false);
        if (const Ref<Animator> animator = character.GetComponentInChildren<Animator>())
            animator->Play("Idle");
        if (const Ref<SceneObject> shadow = character.FindChild("shadowplane"))
            shadow->SetActive(true);

        modelObjects.emplace_back(cell);
        items.push_back({cell, dot});
        ++i;
    }

    selectedDotToggle->Transform().RebuildLayout();
    selectedDotToggle->Object().SetActive(false);
    scrollView->UpdateData(std::move(items));
    // This comes last, as the routine scrolls through the cells that UpdateData has just handed
    // over.
    StartRoutine(InitCellPositions(int(modelObjects.size())));
}

// Settles every cell on a known position, out of sight, before the carousel is shown.
Task<> ModelhouseSelectCharacter::InitCellPositions(int count) {
    // The carousel is sent to its last cell and then back to the first. Each scroll takes 0.1
    // seconds and each pause 0.2, so a scroll is over before the next step. The panel comes on
    // after about 0.4 seconds and the carousel after about 0.6.
    ModelhouseCharacterScrollView& view = *scrollView;
    // The Pager:: prefix calls the base class's ScrollTo directly, whatever the carousel itself
    // declares under that name.
    view.Pager::ScrollTo(count - 1, OpeningScrollSeconds);
    view.JumpTo(1.5f);
    co_await Delay(OpeningPauseSeconds);
    view.Pager::ScrollTo(0, OpeningScrollSeconds);
    view.JumpTo(-0.5f);
    co_await Delay(OpeningPauseSeconds);

    view.CellSelected(0);
    // With no characters, an index of 0 fails this check and PlayerName keeps its earlier value.
    if (const auto& characters = modelhouseManager->CharacterObjects(); view.SelectedIndex() < int(characters.size()))
        PlayerName = characters[std::size_t(view.SelectedIndex())]->Name();
    SelectCharacter->SetActive(true);
    CharacterCamera->Object().SetActive(true);
    selectedDotToggle->Object().SetActive(true);
    InitCharacterCamera();
    // The image and the carousel go off again for one more pause while the panel is already
    // active; the first cell is then selected anew once they are back.
    CharacterTexture->Object().SetActive(false);
    view.Object().SetActive(false);
    co_await Delay(OpeningPauseSeconds);

    CharacterTexture->Object().SetActive(true);
    view.Object().SetActive(true);
    view.CellSelected(0);
}

// The camera stands before the place where the characters are shown, at a visitor's eye height, looking at them.
void ModelhouseSelectCharacter::InitCharacterCamera() {
    // Without a stage the camera stays where it is, but still gets its texture and mask.
    if (const Ref<SceneObject> stage = modelhouseManager->LoginCharacterPoint()) {
        CharacterCamera->Object().SetPosition(stage->TransformPoint(CameraOffset));
        CharacterCamera->Object().SetRotation(stage->Rotation() * Euler(CameraAngles));
    }
    RenderTexture = std::make_shared<engine::RenderTexture>(Screen::Metrics().size, TargetFormat::ColorAndDepth);
    CharacterCamera->clear = ClearMode::Color;
    // CreateDummyCharacters puts every copy on this layer, so the camera draws the characters and
    // leaves out the rest of the scene.
    CharacterCamera->cullingMask = LayerMask::Of(ModelHouseLayer::ModelhouseCharacter);
    CharacterCamera->target = RenderTexture;
    CharacterTexture->SetTexture(RenderTexture);
}

// Does nothing before InitCharacterCamera has made the first texture or after Close has dropped
// it. A change of size during the opening is not lost, since InitCharacterCamera reads the
// screen's size when it runs.
void ModelhouseSelectCharacter::OnChangeResoluton(int width, int height) {
    if (!RenderTexture || !CharacterCamera)
        return;
    RenderTexture = std::make_shared<engine::RenderTexture>(IVec2(width, height), TargetFormat::ColorAndDepth);
    CharacterCamera->target = RenderTexture;
    CharacterTexture->SetTexture(RenderTexture);
}

// A dot that is switched off reports a change as well, so only the one switched on scrolls the
// carousel. The dots were added in the order of the cells, which makes a dot's position in the
// list its cell's index.
void ModelhouseSelectCharacter::SelectCellByToggle(Toggle& toggle, bool on) {
    const auto& dots = scrollView->selectDotToggles;
    const auto found = std::ranges::find(dots, &toggle, &Ref<Toggle>::Get);
    if (on && found != dots.end())
        scrollView->ScrollTo(int(found - dots.begin()));
}

// Save runs before the fade so that PlayerName is settled when the callback needs it. The panel is
// locked at once, or a second tap during the fade would start another. The callback reads
// PlayerName after closing the screen, so it relies on this object outliving its own Close.
void ModelhouseSelectCharacter::OnClickEnter() {
    modelhouseManager->AudioController().PlayUISFX();
    Save();
    CanvasGroup->interactable = false;
    modelhouseManager->RunWhiteFade(true, EnterFadeSeconds, [this] {
        modelhouseManager->RemoveLoadingVimeo();
        UICollection().Close<ModelhouseSelectCharacter>();
        modelhouseManager->StartTour(PlayerName);
    });
    // The reported number counts from one: the cell at index 0 is sent as "캐릭터_1".
    RecordTourEvent(PinpointEventType::HS_SCREEN_CLICK, ScreenType::PLINTH_SALE3DTOUR_CHARACTER_SELECT,
                    {{"button_name", "입장하기"}},
                    {{"section_name", fmt::format("캐릭터_{}", scrollView->SelectedIndex() + 1)}});
}

void ModelhouseSelectCharacter::Save() {
    // The carousel's index can be used on the manager's list because CreateDummyCharacters builds
    // the cells in that list's order.
    PlayerName = modelhouseManager->CharacterObjects().at(std::size_t(scrollView->SelectedIndex()))->Name();
    Service<Preferences>().SetString(ModelhouseManager::PlayerPreference, PlayerName);
}

void ModelhouseSelectCharacter::OnClickExit() {
    modelhouseManager->AudioController().PlayUISFX();
    plinthFramework->Quit();
}

// The texture is let go by the member, the camera and the image alike, since any one of them could
// keep it alive. The resolution handler must be removed with the same object and method that Begin
// added.
void ModelhouseSelectCharacter::Close() {
    ScreenUI::Close();
    RenderTexture.reset();
    if (CharacterCamera)
        CharacterCamera->target = nullptr;
    CharacterTexture->SetTexture(nullptr);
    UiHelper::State().OnChangeResoluton.Remove(this, &ModelhouseSelectCharacter::OnChangeResoluton);
    ClearCharacterModels();
}

void ModelhouseSelectCharacter::ClearCharacterModels() {
    // Both lists refer to the same cells, so one pass destroys them and both are then emptied.
    // Each character goes with the cell it is a child of.
    for (const Ref<SceneObject>& cell : modelCellObjects)
        Destroy(cell);
    modelCellObjects.clear();
    modelObjects.clear();
}

}  // namespace plinth::modelhouse
