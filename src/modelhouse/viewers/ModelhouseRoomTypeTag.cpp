#include "modelhouse/viewers/ModelhouseRoomTypeTag.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "modelhouse/core/ModelhouseTypes.h"
#include "modelhouse/viewers/ModelhouseObjectVRData.h"
#include "modelhouse/viewers/ViewerTarget.h"

namespace plinth::modelhouse {
namespace {

// Off the surface, so that the ray towards the camera does not start inside the marked part.
constexpr float SurfaceLift = 0.1f;

}  // namespace

void ModelhouseRoomTypeTag::Describe(Fields& fields) {
    RectComponent::Describe(fields);
    fields("Icon", Icon);
    fields("IconText", IconText);
}

void ModelhouseRoomTypeTag::OnCreate() {
    if (Button* button = Object().TryGet<Button>())
        button->clicked.Add(this, [this] { OnClickSelectButton(); });
}

void ModelhouseRoomTypeTag::Attach(std::string type, SceneObject& parent, Vec3 worldPos, Vec3 normal,
                                   const Ref<engine::Camera>& through, ClickRoomType onClick) {
    roomType = std::move(type);
    Camera = through;
    OnClickRoomType = std::move(onClick);
    if (IconText)
        IconText->SetText(roomType);
    // Made again if the model it hung on has gone since.
    if (!root)
        root = &SceneObject::Create("RoomTypeTagRoot");
    root->SetPosition(worldPos + SurfaceLift * normal);
    root->SetParent(&parent, Keep::World);
    ParentMeshRenderer = parent.TryGet<MeshRenderer>();
    ParentRoot = parent.Parent();
    if (Icon) {
        if (Graphic* image = Icon->TryGet<Graphic>())
            image->SetColor(ModelhouseObjectVRData::GetRoomTypeColor(roomType));
        Icon->SetActive(true);
    }
    Object().SetActive(true);
    Follow();
}

void ModelhouseRoomTypeTag::Remove() {
    Object().SetActive(false);
}

void ModelhouseRoomTypeTag::Do(ViewState state) {
    // A hidden tag shows no icon whatever it holds, and `Attach` shows the icon again.
    if (!Object().ActiveSelf() || !Camera || !root || !ParentMeshRenderer || !Icon)
        return;
    // The ray is the costly test, so it is cast only when nothing else hides the icon.
    const bool shown = state == ViewState::RoomTypeView && ParentMeshRenderer->Enabled() && ParentRoot &&
                       ParentRoot->ActiveInHierarchy() &&
                       !Physics::Raycast({root->Position(), -Camera->Object().Forward()}, Infinity,
                                         LayerMask::Of(ModelHouseLayer::HoModel));
    if (Icon->ActiveSelf() != shown)
        Icon->SetActive(shown);
}

// After the frame's updates, so that it stands where the rig has just turned the model.
void ModelhouseRoomTypeTag::LateUpdate() {
    if (Camera && root)
        Follow();
}

void ModelhouseRoomTypeTag::Follow() {
    Object().SetPosition({ViewerScreenPoint(*Camera, root->Position()), 0});
}

void ModelhouseRoomTypeTag::OnClickSelectButton() {
    if (OnClickRoomType)
        OnClickRoomType(IconText ? IconText->GetText() : roomType);
}

void ModelhouseRoomTypeTag::OnDestroy() {
    if (root)
        Destroy(root);
}

}  // namespace plinth::modelhouse
