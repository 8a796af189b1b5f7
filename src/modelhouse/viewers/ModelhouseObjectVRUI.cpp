/*
 * Runs the type viewer through three views that share one camera and one texture: the complex
 * model, the plan of one type, and the view from its window. Initialize finds the widgets and
 * wires the callbacks, Begin builds the model, list entries and buttons for an opening, and
 * LeaveRoomTypeView takes them down again. The `state` field decides what is shown, which rig gets
 * the drags and what a tap means; it changes through SetState alone. Drags are queued as they
 * arrive and handed to the current rig in Do, and LastDo then places the building labels. The plan
 * and window helpers report back through callbacks, so a view they open may be entered later than
 * the press that asked for it.
 */
#include "modelhouse/viewers/ModelhouseObjectVRUI.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/events/EventTrigger.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Screen.h"
#include "framework/diagnostics/StringTable.h"
#include "framework/util/Text.h"
#include "modelhouse/ModelhouseManager.h"
#include "modelhouse/core/ModelhouseAudioController.h"
#include "modelhouse/core/ModelhouseMessages.h"
#include "modelhouse/core/ModelhouseTypes.h"
#include "modelhouse/core/TourAnalytics.h"
#include "modelhouse/screens/ModelhouseWebViewUI.h"
#include "modelhouse/viewers/ModelhouseObjectVRData.h"
#include "modelhouse/viewers/ModelhouseResortTypeSelector.h"
#include "modelhouse/viewers/ModelhouseRoomTypeButton.h"
#include "modelhouse/viewers/ModelhouseRoomTypeTag.h"
#include "modelhouse/viewers/ObjectCameraController.h"
#include "ui/core/WidgetOwner.h"
#include "ui/helpers/UiState.h"

namespace plinth::modelhouse {
namespace {

using enum ModelhouseObjectVRUI::ObjectVRUIState;

// The complex model stands at a twentieth of its size, seen from the rig's farthest distance.
constexpr float ResortModelScale = 0.05f;
constexpr float ResortDistance = 50;
constexpr float ResortPitch = 350, ResortYaw = 270;
constexpr float TopViewPitch = 270, TopViewYaw = 180;
constexpr float ResortTopViewDistance = 45;
constexpr int ZoomLevels = 2;
// Labels float a little above the roofs of their buildings.
constexpr float TitleLift = 0.3f;

// Read anew at each call, so that Begin can fit the texture to a size that changed while the
// viewer was closed.
IVec2 ScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

Ref<SceneObject> Named(SceneObject& root, std::string_view name) {
    return root.FindDescendant(name);
}

}  // namespace

// Holds what outlasts a single opening: lookups, callbacks and the table of which object belongs
// to which view. What depends on the opening's parameters is left to Begin.
void ModelhouseObjectVRUI::Initialize() {
    ScreenUI::Initialize();
    SceneObject& root = Object();
    objectTexture = Find<RawImage>("ObjectTexture");
    Loading = Named(root, "loading");
    tutorial = Named(root, "tutorial");
    touchIcon = Named(root, "TouchIcon");
    cardinalPoints = Named(root, "CardinalPoints");
    hambergerList = Named(root, "hamberger_list");
    backgroundButton = Named(root, "background_button");
    roomTypeTag = Find<ModelhouseRoomTypeTag>("roomtype_tag");
    dongTitle = Named(root, "dong_title");
    if (objectTexture) {
        if (auto* drags = objectTexture->Object().TryGet<DragTrigger>())
            drags->dragged.Add(this, [this](const PointerEvent& event) { OnDragBackground(event); });
        if (auto* presses = objectTexture->Object().TryGet<EventTrigger>())
            presses->pointerUp.Add(this, [this](const PointerEvent& event) { OnPointUpBackground(event); });
    }
    Show(Loading, false);
    Show(touchIcon, true);
    Show(cardinalPoints, false);
    // The camera and the rigs must be found first, as InitPlanView and InitWindowView hand them
    // on. InitCamera in turn needs `objectTexture` from above.
    InitCamera();
    InitPlanView();
    InitWindowView();
    WireButtons();

    // Each row names an object and the views in which it shows. "Back" and "Close" share no view,
    // which OnBackButtonEventReceived relies on to find the one that applies.
    AddStateUI("hamberger_look_text", {RoomTypeView});
    AddStateUI("roomtype_ui", {RoomTypeView});
    AddStateUI("ResortObjectsRoot", {RoomTypeView});
    AddStateUI("Close", {RoomTypeView});
    AddStateUI("dong_title", {RoomTypeView});
    AddStateUI("padding_tower_roomtypeview", {RoomTypeView});
    AddStateUI("hamberger_category_text", {PlanView, WindowView});
    AddStateUI("hamberger_roomtype_text", {PlanView, WindowView});
    AddStateUI("planview_ui", {PlanView});
    AddStateUI("videoplay_button", {PlanView, WindowView});
    AddStateUI("padding_tower_planview", {PlanView, WindowView});
    AddStateUI("RoomTypeObjectsRoot", {PlanView});
    AddStateUI("Back", {PlanView, WindowView});
    AddStateUI("outsideview_ui", {WindowView});
    AddStateUI("windowview_camera", {WindowView});
    IsShowTutorial = false;
}

void ModelhouseObjectVRUI::InitCamera() {
    ObjectCamera = Find<Camera>("object_camera");
    if (ObjectCamera && objectTexture)
        target.Attach(*ObjectCamera, *objectTexture,
                      LayerMask::Of(ModelHouseLayer::HoModel, ModelHouseLayer::ViewButton));
    // Sizes the texture for the first time; Begin and OnChangeResoluton repeat this whenever the
    // screen may have changed.
    target.Fit(ScreenSize());
    resortRig = Find<ObjectCameraController>("ResortObjectsRoot");
    if (resortRig) {
        resortRig->UsePreset = false;
        // The two callbacks work as a pair: the first turns the top view's extras on, the second
        // turns them off once the rig has left that angle.
        resortRig->SetOnTopViewCallback([this] { OnResortTopView(); });
        resortRig->SetOnMoveCallback([this] { OnMoveResortCamera(); });
        resortRig->SetZoomLevelRange(ZoomLevels);
    }
    roomTypeRig = Find<ObjectCameraController>("RoomTypeObjectsRoot");
    if (roomTypeRig) {
        roomTypeRig->UsePreset = false;
        roomTypeRig->SetZoomLevelRange(ZoomLevels);
    }
}

void ModelhouseObjectVRUI::InitPlanView() {
    // `awaits` holds just for the type that is currently chosen on the plan. If the user picks
    // type A and then type B, it answers false for A, and it answers false for both once the user
    // is back at the complex.
    planView.Attach(
        DataProvider(), ObjectCamera, roomTypeRig,
        {.setLoading = [this](bool shown) { SetLoading(shown); },
         .awaits = [this](const std::string& roomType) { return state == PlanView && selectedRoomType == roomType; },
         .entered = [this](bool model) { OnEnterPlanView(model); }});
}

void ModelhouseObjectVRUI::InitWindowView() {
    // `entered` is the sole place that sets WindowView. Until it is called the state remains
    // PlanView, even though the press has already been handled.
    windowView.Attach(
        *this, DataProvider(), ObjectCamera.Get(), objectTexture, roomTypeRig,
        {.setLoading = [this](bool shown) { SetLoading(shown); },
         .record = [this](PinpointEventType type, EventAttributes attributes) { Record(type, std::move(attributes)); },
         .planShown = [this] { return state == PlanView; },
         .entered = [this] { SetState(WindowView); }});
}

void ModelhouseObjectVRUI::WireButtons() {
    // "Close" lies below the screen's top, so only this handler closes it, once.
    AddButtonClickEvent("Close", [this] { Close(); });
    AddButtonClickEvent("Back", [this] { OnClickBackButton(); });
    AddButtonClickEvent("hamberger_menu", [this] { OnClickHambergerMenu(); });
    AddButtonClickEvent("background_button", [this] { OnClickBackground(); });
    AddButtonClickEvent("tutorial", [this] { OnClickTutorial(); });
    // Both views have their own pair of zoom buttons but share the handler, which picks the rig by
    // the current state.
    for (const char* name : {"roomtype_zoom_in_button", "planview_zoom_in_button"})
        AddButtonClickEvent(name, [this] { OnClickZoom(true); });
    for (const char* name : {"roomtype_zoom_out_button", "planview_zoom_out_button"})
        AddButtonClickEvent(name, [this] { OnClickZoom(false); });
    AddButtonClickEvent("topview_button", [this] { OnClickTopView(); });
    AddButtonClickEvent("measure_button", [this] { OnClickMeasure(); });
    AddButtonClickEvent("planview_button", [this] { OnClickPlanview(); });
    AddButtonClickEvent("vr_button", [this] { OnClickVR(); });
    AddButtonClickEvent("videoplay_button", [this] { OnClickVideoPlay(); });
    AddButtonClickEvent("windowview_button", [this] { OnClickWindowView(); });
    // The button's name carries the type in lower case, while the handler keeps the type as
    // spelled in RoomTypes, since lookups and comparisons use that spelling.
    for (const std::string& type : ModelhouseObjectVRData::RoomTypes)
        AddButtonClickEvent("category_roomtype_" + ToLower(type), [this, type] { OnClickHambergerRoomType(type); });
}

// Adds views to an object's row, making the row at its first use. A name that is not found is
// skipped, and a view already in the row is not added twice, so repeated calls for one object
// merge.
void ModelhouseObjectVRUI::AddStateUI(std::string_view name, std::initializer_list<ObjectVRUIState> states) {
    // "Close" and "Back" are found as buttons, wherever the template puts them.
    Ref<SceneObject> object = Named(Object(), name);
    if (!object)
        return;
    auto entry = std::ranges::find(StateUI, object, &decltype(StateUI)::value_type::first);
    if (entry == StateUI.end())
        entry = StateUI.insert(StateUI.end(), {object, {}});
    auto& list = entry->second;
    for (ObjectVRUIState each : states)
        if (std::ranges::find(list, each) == list.end())
            list.push_back(each);
}

// Shows the registered objects whose row contains `next` and hides the other registered ones.
// Going from PlanView to WindowView, for example, keeps "Back", hides "planview_ui" and shows
// "outsideview_ui". Objects without a row, such as the cardinal points, must be handled by the
// caller.
void ModelhouseObjectVRUI::SetState(ObjectVRUIState next) {
    for (const auto& [object, states] : StateUI)
        Show(object, std::ranges::find(states, next) != states.end());
    state = next;
    // The list closes on any change of view, so a handler that changes the view need not close it.
    ShowHambergerList(false);
}

// Builds one opening. What is created and subscribed here is undone in LeaveRoomTypeView, so an
// addition to one usually needs its counterpart in the other.
void ModelhouseObjectVRUI::Begin(const UIParam& opening) {
    ScreenUI::Begin(opening);
    // If the opening carries no parameters of this type, those of the previous opening stay in
    // force.
    if (const Param* given = opening.As<Param>())
        param = *given;
    // The plan view gets this opening's templates before CreateHambergerRoomTypeEntry asks it,
    // type by type, whether there is a plan.
    planView.SetTemplates(param.roomTypeTemplates, param.roomTypePlaneTemplate);
    // These four are given back in two steps by LeaveRoomTypeView: the HUD at once, the other
    // three after the screen has closed.
    if (modelhouseManager)
        modelhouseManager->Covering().CoverTour(
            {.hud = true, .depthOfField = true, .reflection = true, .tourCamera = true});
    Dispatcher::Get<MessageUpdateSelectRoomType>().Add(this, &ModelhouseObjectVRUI::OnUpdateBottomRoomType);
    UiHelper::State().OnChangeResoluton.Add(this, &ModelhouseObjectVRUI::OnChangeResoluton);
    resolutionHeld = true;
    // The texture outlives the last opening; the screen may have changed size since.
    target.Fit(ScreenSize());

    CreateHambergerRoomTypeEntry();
    CreateResortObject();
    CreateRoomTypeButtons();
    if (roomTypeTag)
        roomTypeTag->Remove();
    // Comes after the model and the buttons are built, as it settles which of the registered
    // objects are visible.
    EnterRoomTypeView();
    BeginTutorial();
    Show(param.enviromentObjects, true);
    // Drags left from before this opening must not turn the new model on its first frame.
    DragEvents.clear();
    Record(PinpointEventType::HS_SCREEN_VIEW, {{"section_name", "단지"}});
}

// Fills the menu with one entry for each tower and terrace type, copied from a template in the
// screen itself. The "vr_mark" tells the user which types have a plan view.
void ModelhouseObjectVRUI::CreateHambergerRoomTypeEntry() {
    const Ref<SceneObject> entryTemplate = Named(Object(), "category_roomtype_entry");
    const Ref<SceneObject> towers = Named(Object(), "tower_roomtypes"),
                           terraces = Named(Object(), "facility_roomtypes");
    if (!entryTemplate)
        return;
    const auto add = [&](const std::string& type, const Ref<SceneObject>& parent) {
        SceneObject& entry = Instantiate(*entryTemplate, parent);
        entry.SetActive(true);
        entry.SetLocalScale(Vec3(1));
        if (const Ref<SceneObject> button = entry.FindChild("entry")) {
            if (Button* control = button->TryGet<Button>())
                control->clicked.Add(this, [this, type] { OnClickHambergerRoomType(type); });
            Show(button->FindChild("vr_mark"), HasPlanView(type));
            if (const Ref<SceneObject> label = button->FindChild("header_roomtype_text"))
                if (Text* text = label->TryGet<Text>())
                    text->SetText(type);
        }
        // Kept so that LeaveRoomTypeView can destroy the entries; otherwise the next opening would
        // add a second set beside them.
        hambergerEntries.emplace_back(&entry);
    };
    for (const std::string& type : ModelhouseObjectVRData::TowerRoomTypes)
        add(type, towers);
    for (const std::string& type : ModelhouseObjectVRData::TerrasRoomTypes)
        add(type, terraces);
}

void ModelhouseObjectVRUI::CreateResortObject() {
    // Just the first model is used. With an empty list there is no complex model, no selector and
    // no labels, which is why other methods test ResortTypeSelector before using it.
    const Ref<SceneObject> resortTemplate = param.modelTemplates.empty() ? nullptr : param.modelTemplates.front();
    if (resortTemplate && resortRig) {
        SceneObject& model = Instantiate(*resortTemplate);
        // OnPointUpBackground casts its ray against this layer, and the object camera's target was
        // attached with it, so parts on another layer could not be picked.
        model.SetLayerRecursively(ModelHouseLayer::HoModel);
        resortObject = &model;
        resortRig->AttachObjects(resortObject, param.enviromentObjects);
        resortRig->SetPosition(0, 0);
        resortRig->SetDistance(ResortDistance);
        resortRig->SetRotateX(ResortPitch);
        resortRig->SetRotateY(ResortYaw);
        resortRig->SetTopViewAngle(TopViewPitch, TopViewYaw);
        resortRig->TopViewTargetDist = ResortTopViewDistance;
        resortRig->SetTopViewOffset(-1, 0);
        model.SetLocalPosition({});
        model.SetLocalRotation({});
        model.SetLocalScale(Vec3(ResortModelScale));
        ResortTypeSelector = &model.AddComponent<ModelhouseResortTypeSelector>();
        ResortTypeSelector->ActiveAll();
        // Must follow the model's placing and scaling. The label targets are set at world heights
        // under the buildings; scaling the model afterwards would shrink a lift of 0.3 to 0.015.
        CreateDongTitle();
    }
    for (const Ref<ModelhouseRoomTypeButton>& button : BottomRoomTypeButtons)
        button->SetActive(true);
}

// Three towers' labels sit off their buildings' centres, on their roofs as the model draws them.
void ModelhouseObjectVRUI::CreateDongTitle() {
    // Offsets in the building's own space, added to the target's local position. Under the model's
    // scale of 0.05, 13.7 units come to 0.685 in the world, provided the parts between add no
    // scale of their own.
    static const std::map<std::string, Vec3, std::less<>> TitleOffsets = {
        {"101", {-13.7f, 2.6f, 12.13f}}, {"102", {-18.1f, -2.7f, 12.13f}}, {"103", {-9.8f, 2.5f, 12.13f}}};
    // The pairs refer to buildings of one model instance, so they are rebuilt with each new model.
    DongTitles.clear();
    if (!dongTitle)
        return;
    for (const Ref<SceneObject>& label : dongTitle->Children()) {
        // A label finds its building by having the same name: label "101" belongs to
        // "Color_Tower_Type/101". A label without such a building gets no pair, and LastDo leaves
        // it where it is.
        const Ref<SceneObject> building = resortObject->FindChild("Color_Tower_Type/" + label->Name());
        if (!building)
            continue;
        // An empty object under the building marks the point to label, so the point follows
        // whenever the rig moves or turns the model.
        SceneObject& titleTarget = SceneObject::Create("DongTitleTarget", building);
        const auto* renderer = building->TryGet<MeshRenderer>();
        // The lift grows with the building: an Extents.y of 2 gives 2.3, and a building without a
        // renderer gets the bare 0.3.
        const float lift = (renderer ? renderer->WorldBounds().Extents().y : 0) + TitleLift;
        titleTarget.SetPosition(building->Position() + Vec3(0, lift, 0));
        if (const auto offset = TitleOffsets.find(label->Name()); offset != TitleOffsets.end())
            titleTarget.SetLocalPosition(titleTarget.LocalPosition() + offset->second);
        DongTitles.emplace_back(label, &titleTarget);
    }
}

// Makes the filter buttons below the model, in the same order of types as the menu's entries.
void ModelhouseObjectVRUI::CreateRoomTypeButtons() {
    const Ref<SceneObject> buttonTemplate = Named(Object(), "roomtype_button");
    const Ref<SceneObject> towers = Named(Object(), "tower_roomtype_list"),
                           terraces = Named(Object(), "terras_roomtype_list");
    if (!buttonTemplate)
        return;
    const auto add = [&](const std::string& type, const Ref<SceneObject>& parent) {
        SceneObject& copy = Instantiate(*buttonTemplate, parent);
        copy.SetActive(true);
        // The template may already carry the component; a second one on the same object would be a
        // separate button with its own state.
        auto& button = copy.GetOrAddComponent<ModelhouseRoomTypeButton>();
        button.Init(type);
        copy.SetLocalScale(Vec3(1));
        BottomRoomTypeButtons.emplace_back(&button);
    };
    for (const std::string& type : ModelhouseObjectVRData::TowerRoomTypes)
        add(type, towers);
    for (const std::string& type : ModelhouseObjectVRData::TerrasRoomTypes)
        add(type, terraces);
}

// Once in the screen's lifetime. An overlay that a closing left up (device back leaves while it shows) goes too, so
// that later openings answer at once.
void ModelhouseObjectVRUI::BeginTutorial() {
    // IsShowTutorial means that the tutorial has already been shown. At the first opening it is
    // false, so the rig is held still under the overlay until OnClickTutorial enables it; at later
    // openings it is true and the rig answers at once.
    if (resortRig)
        resortRig->SetEnable(IsShowTutorial);
    Show(tutorial, !IsShowTutorial);
    IsShowTutorial = true;
}

// Returns to the complex from the plan, and also serves as the first view of an opening.
// OnEnterPlanView hides the cardinal points, so they are brought back here if the rig is still in
// its top view.
void ModelhouseObjectVRUI::EnterRoomTypeView() {
    planView.Remove();
    SetState(RoomTypeView);
    Show(cardinalPoints, resortRig && resortRig->IsTopView());
}

void ModelhouseObjectVRUI::ToggleBottomRoomType(const std::string& roomType) {
    Dispatcher::Get<MessageToggleBottomRoomType>().Dispatch(roomType);
    if (ResortTypeSelector)
        ResortTypeSelector->Toggle(roomType);
}

// Brings the model's parts in line with a filter button that reports a change. Subscribed in Begin
// and removed in LeaveRoomTypeView.
void ModelhouseObjectVRUI::OnUpdateBottomRoomType(const std::string& roomType, bool active) {
    if (!ResortTypeSelector)
        return;
    if (active)
        ResortTypeSelector->Active(roomType);
    else
        ResortTypeSelector->Deactive(roomType);
}

void ModelhouseObjectVRUI::OnChangeResoluton(int width, int height) {
    // The flag is true from Begin until the viewer has closed; outside that span a change of size
    // is ignored, and the next Begin fits the texture anyway.
    if (resolutionHeld)
        target.Fit({width, height});
}

void ModelhouseObjectVRUI::OnResortTopView() {
    if (ResortTypeSelector)
        ResortTypeSelector->SetActiveTopView(true);
    Show(cardinalPoints, true);
}

void ModelhouseObjectVRUI::OnMoveResortCamera() {
    // Called on camera moves, but acts once per departure: after the selector's top view state is
    // cleared, further moves fail the second test.
    if (ResortTypeSelector && ResortTypeSelector->IsTopViewState() && !resortRig->IsTopView()) {
        ResortTypeSelector->SetActiveTopView(false);
        Show(cardinalPoints, false);
    }
}

// Has a side effect, the click sound, so a handler should call it once and before its other
// conditions.
bool ModelhouseObjectVRUI::Clicked() {
    if (IsTransitioning())
        return false;
    if (modelhouseManager)
        modelhouseManager->AudioController().PlayUISFX();
    return true;
}

void ModelhouseObjectVRUI::Record(PinpointEventType type, EventAttributes attributes) {
    RecordTourEvent(type, ScreenType::PLINTH_SALE3DTOUR_VIEW_TYPE_INFORMATION, std::move(attributes));
}

void ModelhouseObjectVRUI::OnClickZoom(bool in) {
    // Clicked comes first, so the press is heard in the window view as well, although nothing
    // zooms there.
    if (!Clicked() || state == WindowView)
        return;
    const Ref<ObjectCameraController>& rig = state == PlanView ? roomTypeRig : resortRig;
    if (rig) {
        if (in)
            rig->IncreaseZoomLevel();
        else
            rig->DecreaseZoomLevel();
    }
    Record(PinpointEventType::HS_SCREEN_CLICK,
           {{"button_name", in ? "확대" : "축소"}, {"section_name", state == PlanView ? "타입" : "단지"}});
}

void ModelhouseObjectVRUI::OnClickTopView() {
    if (!Clicked() || !resortRig)
        return;
    // Recorded before the rig is told to change, as the status names what the press will bring
    // about: "off" when the top view is on now.
    Record(PinpointEventType::HS_SCREEN_CLICK,
           {{"button_name", "스카이뷰"}, {"status", resortRig->IsTopView() ? "off" : "on"}});
    resortRig->TopView();
}

void ModelhouseObjectVRUI::OnClickHambergerMenu() {
    if (!Clicked())
        return;
    Show(touchIcon, false);
    EventAttributes attributes{{"button_name", state == RoomTypeView ? "단지메뉴" : "타입메뉴"}};
    if (state == WindowView)
        attributes.emplace_back("section_name", "전망");
    // Recorded before the list is flipped, so opening and closing it leave the same event.
    Record(PinpointEventType::HS_SCREEN_CLICK, attributes);
    ShowHambergerList(!Shown(hambergerList));
}

// A tap beside the open list only closes it, without a click.
void ModelhouseObjectVRUI::OnClickBackground() {
    if (!IsTransitioning() && Shown(hambergerList))
        ShowHambergerList(false);
}

void ModelhouseObjectVRUI::ShowHambergerList(bool shown) {
    Show(hambergerList, shown);
    // It covers the model, which would otherwise take the tap as a pick, so it is there only with the list.
    Show(backgroundButton, shown);
}

// Plays its click even while a view change is under way, as it does not change the view.
void ModelhouseObjectVRUI::OnClickTutorial() {
    if (modelhouseManager)
        modelhouseManager->AudioController().PlayUISFX();
    Show(tutorial, false);
    if (resortRig)
        resortRig->SetEnable(true);
}

// Serves the menu's entries and the category buttons alike, from any view. The attributes are
// gathered first because they describe the view the user is leaving.
void ModelhouseObjectVRUI::OnClickHambergerRoomType(const std::string& roomType) {
    if (!Clicked())
        return;
    EventAttributes attributes{{"section_name", state == RoomTypeView ? "단지메뉴" : "타입메뉴"}};
    if (state != RoomTypeView)
        attributes.emplace_back("status", state == PlanView ? "타입" : "전망");
    attributes.emplace_back("button_name", roomType);
    attributes.emplace_back("dialog_name", std::string(ModelhouseObjectVRData::GetCategory(roomType)));
    Record(PinpointEventType::HS_SCREEN_CLICK, attributes);
    ShowHambergerList(!Shown(hambergerList));
    // The window view has to be released while `state` still says WindowView;
    // CheckAndEnterPlanView overwrites it with PlanView.
    if (state == WindowView)
        windowView.Release();
    CheckAndEnterPlanView(roomType);
}

void ModelhouseObjectVRUI::OnDragBackground(const PointerEvent& event) {
    // Several drags may arrive between two frames. For the rigs they are collected and applied
    // together in Do, whereas the window view takes each movement directly.
    if (state == RoomTypeView || state == PlanView)
        DragEvents.push_back(event);
    else if (state == WindowView)
        windowView.OnDrag(event.delta);
}

// Passes the queued drags to the rig of the current view. The rig is updated even when the queue
// is empty.
void ModelhouseObjectVRUI::Do() {
    if (roomTypeTag)
        roomTypeTag->Do(state);
    if (state == RoomTypeView && resortRig)
        resortRig->UpdateController(DragEvents);
    else if (state == PlanView && roomTypeRig)
        roomTypeRig->UpdateController(DragEvents);
    // Emptied whether or not a rig took the events, so a drag is applied once and none is carried
    // over into another view.
    DragEvents.clear();
}

void ModelhouseObjectVRUI::LastDo() {
    // The labels belong to the complex view alone. They are flat objects on the screen, so their
    // places must be worked out again as the camera or the model moves.
    if (state != RoomTypeView || !ObjectCamera)
        return;
    for (const auto& [label, titleTarget] : DongTitles)
        if (label && titleTarget)
            label->SetPosition({ViewerScreenPoint(*ObjectCamera, titleTarget->Position()), 0});
}

void ModelhouseObjectVRUI::OnPointUpBackground(const PointerEvent& event) {
    // A release that ends a drag is not a tap; without this test, orbiting the model would pick
    // whatever lay under the pointer at the end.
    if (event.dragging || !ObjectCamera || IsTransitioning())
        return;
    const Ray ray = ObjectCamera->ScreenRay(event.position);
    // On the plan, a hit on the view button layer acts like the window button. Sound and the
    // transition check are left to OnClickWindowView.
    if (state == PlanView) {
        if (Physics::Raycast(ray, Infinity, LayerMask::Of(ModelHouseLayer::ViewButton)))
            OnClickWindowView();
    } else if (state == RoomTypeView) {
        const RaycastHit hit = Physics::Raycast(ray, Infinity, LayerMask::Of(ModelHouseLayer::HoModel));
        if (!hit)
            return;
        // A type switched off by its filter still stops the ray, but cannot be picked.
        const auto* renderer = hit.Object().TryGet<MeshRenderer>();
        if (!renderer || !renderer->Enabled())
            return;
        // The type is the last piece of the part's name: "a_b_T" gives "T". A name without an
        // underscore is refused, and so is one whose last piece is not a known type, so other
        // scenery does nothing when tapped.
        const auto pieces = Split(hit.Object().Name(), '_');
        if (pieces.size() < 2)
            return;
        const std::string type(pieces.back());
        if (std::ranges::find(ModelhouseObjectVRData::RoomTypes, type) == ModelhouseObjectVRData::RoomTypes.end())
            return;
        Record(PinpointEventType::HS_SCREEN_CLICK,
               {{"button_name", type}, {"dialog_name", std::string(ModelhouseObjectVRData::GetCategory(type))}});
        CheckAndEnterPlanView(type);
    }
}

// Steps back by one view: from the plan to the complex, and from the complex out of the viewer.
// The state is still RoomTypeView after leaving, so the visibility test is what keeps a second
// call from taking everything down again.
void ModelhouseObjectVRUI::Close() {
    if (modelhouseManager && IsVisible())
        modelhouseManager->AudioController().PlayUISFX();
    if (state == PlanView) {
        EnterRoomTypeView();
    } else if (state == RoomTypeView && IsVisible()) {
        Record(PinpointEventType::HS_SCREEN_CLICK, {{"section_name", "단지"}, {"button_name", "뒤로가기"}});
        LeaveRoomTypeView();
    }
}

void ModelhouseObjectVRUI::OnClickBackButton() {
    if (!Clicked())
        return;
    Record(PinpointEventType::HS_SCREEN_CLICK,
           {{"button_name", "뒤로가기"}, {"section_name", state == PlanView ? "타입" : "전망"}});
    if (state == WindowView) {
        // Leaving the window returns to the plan of the same type. The member is passed by
        // reference and assigned to itself in CheckAndEnterPlanView, which leaves the string
        // unchanged.
        windowView.Release();
        CheckAndEnterPlanView(selectedRoomType);
    } else if (state == PlanView)
        EnterRoomTypeView();
}

// Ends an opening. It calls ScreenUI::Close by its full name, since the Close of this class is
// what leads here.
void ModelhouseObjectVRUI::LeaveRoomTypeView() {
    if (modelhouseManager)
        modelhouseManager->Covering().UncoverTour({.hud = true});
    Dispatcher::Get<MessageUpdateSelectRoomType>().Remove(this, &ModelhouseObjectVRUI::OnUpdateBottomRoomType);
    // The opener's callback runs while the model and the buttons still exist.
    if (param.Interaction)
        param.Interaction();
    Destroy(resortObject);
    resortObject = nullptr;
    DongTitles.clear();
    ResortTypeSelector = nullptr;
    planView.Remove();
    // The exchange empties the member before the first entry is destroyed, so nothing reached
    // during the loop can find a half-destroyed list.
    for (const Ref<SceneObject>& entry : std::exchange(hambergerEntries, {}))
        Destroy(entry);
    for (const Ref<ModelhouseRoomTypeButton>& button : std::exchange(BottomRoomTypeButtons, {}))
        if (button) {
            button->Release();
            Destroy(Ref<SceneObject>(&button->Object()));
        }
    // Downloads under way end with the viewer: what they would fill is gone, and the next opening starts afresh.
    // The window's floors go; the plans and their measures are kept for the next opening.
    planView.Stop();
    windowView.Stop();
    // A load that was stopped may never report its end, so the count is reset instead of waiting
    // for it to run down.
    loads = 0;
    Show(Loading, false);
    ScreenUI::Close();
    UiHelper::State().OnChangeResoluton.Remove(this, &ModelhouseObjectVRUI::OnChangeResoluton);
    resolutionHeld = false;
    Show(param.enviromentObjects, false);
    if (modelhouseManager)
        modelhouseManager->Covering().UncoverTour({.depthOfField = true, .reflection = true, .tourCamera = true});
}

void ModelhouseObjectVRUI::OnBackButtonEventReceived() {
    // While something loads, device back is swallowed.
    if (Shown(Loading))
        return;
    for (const char* name : {"Back", "Close"}) {
        const Ref<Button> button = Find<Button>(name);
        if (button && button->Object().ActiveInHierarchy() && button->Interactable()) {
            Click(name);
            // One press takes one step. Going on after "Back" on the plan could find "Close" newly
            // active, and the same press would leave the viewer too.
            return;
        }
    }
}

void ModelhouseObjectVRUI::SetLoading(bool shown) {
    // Counts the loads under way, since plan and window may overlap: two starts and one end leave
    // 1, and the indicator stays. The floor of 0 absorbs an end that arrives after
    // LeaveRoomTypeView reset the count; at -1, the next start would give 0 and show nothing.
    loads += shown ? 1 : -1;
    loads = std::max(loads, 0);
    Show(Loading, loads > 0);
}

// Loads are stopped before the screen is released, and the pictures are dropped last.
void ModelhouseObjectVRUI::Release(ReleaseReason reason) {
    planView.Stop();
    windowView.Stop();
    ScreenUI::Release(reason);
    ReleasePictures();
}

void ModelhouseObjectVRUI::ReleasePictures() {
    planView.ReleasePictures();
    windowView.ClearWindowViewTexture();
}

// The choice and the state are set before Open, because the plan view's `awaits` callback compares
// both. Opened first, the plan would be judged by the previous type or view.
void ModelhouseObjectVRUI::CheckAndEnterPlanView(const std::string& roomType) {
    selectedRoomType = roomType;
    SetState(PlanView);
    SetText("hamberger_category_text", std::string(ModelhouseObjectVRData::GetCategory(roomType)));
    SetText("hamberger_roomtype_text", roomType);
    planView.Open(roomType);
}

// Without a 3D model the four buttons listed here are switched off. The measure button is not
// among them, so it stays as it was for a floor plan.
void ModelhouseObjectVRUI::OnEnterPlanView(bool model) {
    for (const char* name : {"planview_button", "vr_button", "videoplay_button", "windowview_button"})
        SetButtonActive(name, model);
    Show(cardinalPoints, false);
    Record(PinpointEventType::HS_SCREEN_VIEW, {{"section_name", "타입"}});
}

// Such a button has two child faces, "active" and "deactive", of which one is shown; the button
// itself stays visible but stops taking presses when inactive.
void ModelhouseObjectVRUI::SetButtonActive(std::string_view name, bool active) {
    const Ref<SceneObject> button = Object().FindDescendant(name);
    if (!button)
        return;
    const Ref<SceneObject> on = button->FindChild("active"), off = button->FindChild("deactive");
    Show(on, active);
    Show(off, !active);
    const Ref<SceneObject>& shown = active ? on : off;
    if (Button* control = button->TryGet<Button>()) {
        control->SetInteractable(active);
        // The face that shows is the one that answers a press.
        if (shown)
            if (Graphic* face = shown->TryGet<Graphic>())
                control->SetTargetGraphic(face);
    }
}

void ModelhouseObjectVRUI::OnClickMeasure() {
    if (!Clicked())
        return;
    Record(PinpointEventType::HS_SCREEN_CLICK, {{"button_name", "측정"}});
    planView.ToggleMeasurements();
}

// For the plan, the view from above is the type rig's own top view, separate from that of the
// complex.
void ModelhouseObjectVRUI::OnClickPlanview() {
    if (!Clicked())
        return;
    Record(PinpointEventType::HS_SCREEN_CLICK, {{"button_name", "수직적뷰"}});
    if (roomTypeRig)
        roomTypeRig->TopView();
}

void ModelhouseObjectVRUI::OnClickVR() {
    if (!Clicked())
        return;
    Record(PinpointEventType::HS_SCREEN_CLICK, {{"button_name", "VR보기"}});
    const std::string key = "$str_ModelhouseTypeVR_" + selectedRoomType;
    const std::string url = GetStringByKey(key);
    // An answer equal to the key counts as no page for this type. For a type T the key is
    // "$str_ModelhouseTypeVR_T". The press has been recorded by then, even if nothing opens.
    if (url == key)
        return;
    UICollection().Open<ModelhouseWebViewUI>(ModelhouseWebViewUI::ModelhouseWebViewUIParam{
        .screenType = ScreenType::PLINTH_SALE3DTOUR_VIEW_TYPE_INFORMATION, .Url = url, .UseBackButton = true});
}

void ModelhouseObjectVRUI::OnClickVideoPlay() {
    if (!Clicked())
        return;
    const std::string key = "$str_ModelhouseTypeCGMoviePage_" + selectedRoomType;
    const std::string url = GetStringByKey(key);
    // Same test as in OnClickVR, but here the event is recorded after the page opens, so a type
    // without a video leaves none.
    if (url == key)
        return;
    // Device back leaves the video page alone; its own close button ends it.
    UICollection().Open<ModelhouseWebViewUI>(
        ModelhouseWebViewUI::ModelhouseWebViewUIParam{.Interaction = param.Interaction,
                                                      .screenType = ScreenType::PLINTH_SALE3DTOUR_VIEW_TYPE_INFORMATION,
                                                      .Url = url,
                                                      .MuteAmbientAudio = true,
                                                      .UseAutoRotation = true});
    Record(PinpointEventType::HS_SCREEN_CLICK,
           {{"button_name", "영상보기"}, {"section_name", state == PlanView ? "타입" : "전망"}});
}

void ModelhouseObjectVRUI::OnClickWindowView() {
    // Only starts the change. The helper's `entered` callback sets the state, and until then a
    // press that goes through Clicked is refused whenever IsTransitioning holds.
    if (Clicked())
        windowView.Start(selectedRoomType, planView.PlaneViewObject(), param.windowViewTransparentMaterial);
}

}  // namespace plinth::modelhouse
