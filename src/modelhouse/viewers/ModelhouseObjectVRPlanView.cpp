#include "modelhouse/viewers/ModelhouseObjectVRPlanView.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Log.h"
#include "engine/system/Screen.h"
#include "framework/diagnostics/Logger.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "framework/net/TextureDownload.h"
#include "modelhouse/core/ModelhouseTypes.h"
#include "modelhouse/viewers/ObjectCameraController.h"
#include "ui/core/WidgetOwner.h"

namespace plinth::modelhouse {
namespace {

// A 3D model fills four fifths of the view, a plan nine tenths.
constexpr float ModelFill = 0.8f, PlaneFill = 0.9f;
// A plan image's pixel is a thousandth of a unit.
constexpr float PlanUnitsPerPixel = 0.001f;
constexpr float ModelPitch = 315, ModelYaw = 210, PlanePitch = 270, PlaneYaw = 180;

}  // namespace

void ModelhouseObjectVRPlanView::Attach(const PlinthDataProvider& data, Ref<Camera> camera,
                                        Ref<ObjectCameraController> rig, Host given) {
    provider = &data;
    ObjectCamera = std::move(camera);
    roomTypeRig = std::move(rig);
    host = std::move(given);
}

void ModelhouseObjectVRPlanView::SetTemplates(std::vector<Ref<SceneObject>> models, Ref<SceneObject> plane) {
    roomTypeTemplates = std::move(models);
    roomTypePlaneTemplate = std::move(plane);
}

Ref<SceneObject> ModelhouseObjectVRPlanView::ModelOf(std::string_view roomType) const {
    const auto found = std::ranges::find_if(roomTypeTemplates, [&](const Ref<SceneObject>& model) {
        return model && model->Name().find(roomType) != std::string::npos;
    });
    return found == roomTypeTemplates.end() ? nullptr : *found;
}

void ModelhouseObjectVRPlanView::Open(const std::string& roomType) {
    Remove();
    if (HasPlanView(roomType) || roomTypeTextures.contains(roomType))
        EnterPlanView(roomType);
    else
        tasks.Run(LoadRoomTypeTexture(roomType));
}

Task<> ModelhouseObjectVRPlanView::LoadRoomTypeTexture(std::string roomType) {
    host.setLoading(true);
    const std::string base = provider->Stage().AssetBundleEndPoint + "/modelhouse/roomtype_planview/" + roomType;
    const auto fetch = [](std::string url) -> Task<TexturePtr> {
        try {
            co_return co_await DownloadTexture(std::move(url), PixelFormat::RGBA8, Sampling::Flat());
        } catch (const std::exception& error) {
            Logger("ModelhouseObjectVRUI").WriteWarning("No plan image: {}", error.what());
        }
        co_return nullptr;
    };
    if (TexturePtr plan = co_await fetch(base + ".png"))
        roomTypeTextures.try_emplace(roomType, std::move(plan));
    if (TexturePtr measure = co_await fetch(base + "_measure.png"))
        RoomTypeMeasureTextures.try_emplace(roomType, std::move(measure));
    host.setLoading(false);
    if (host.awaits(roomType))
        EnterPlanView(roomType);
}

void ModelhouseObjectVRPlanView::EnterPlanView(const std::string& roomType) {
    CreatePlaneViewObject(roomType);
    host.entered(HasPlanView(roomType));
}

// A type chosen again while its plan downloads builds its plan a second time; the first must not stay behind.
void ModelhouseObjectVRPlanView::CreatePlaneViewObject(const std::string& roomType) {
    Remove();
    SceneObject* instance = nullptr;
    const Ref<SceneObject> typeModel = ModelOf(roomType);
    const bool model = bool(typeModel);
    if (model) {
        instance = &Instantiate(*typeModel);
    } else if (const auto plan = roomTypeTextures.find(roomType);
               plan != roomTypeTextures.end() && roomTypePlaneTemplate) {
        instance = &Instantiate(*roomTypePlaneTemplate);
        instance->SetLocalEulerAngles({0, -180, 0});
        instance->SetLocalScale(
            {float(plan->second->Width()) * PlanUnitsPerPixel, 1, float(plan->second->Height()) * PlanUnitsPerPixel});
        if (auto* renderer = instance->TryGet<MeshRenderer>(); renderer && !renderer->materials.empty())
            renderer->OwnMaterial().SetTexture(property::BaseMap, plan->second);
        if (const Ref<SceneObject> overlay = instance->FindChild("Measurements")) {
            // Without its picture the overlay would cover the plan with its bare material, so the plan goes without
            // one, and the measure button finds nothing to show.
            const auto measure = RoomTypeMeasureTextures.find(roomType);
            if (measure == RoomTypeMeasureTextures.end()) {
                DestroyImmediate(overlay);
            } else {
                if (auto* renderer = overlay->TryGet<MeshRenderer>(); renderer && !renderer->materials.empty())
                    renderer->OwnMaterial().SetTexture(property::BaseMap, measure->second);
                overlay->SetActive(false);
            }
        }
    }
    if (!instance || !roomTypeRig || !ObjectCamera)
        return;
    planeViewObject = instance;
    instance->SetLayerRecursively(ModelHouseLayer::HoModel);

    SceneObject& frame = model ? instance->Require("Wall") : *instance;
    Bounds bounds;
    bool first = true;
    for (const Ref<MeshRenderer>& renderer : frame.GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
        if (first)
            bounds = renderer->WorldBounds();
        else
            bounds.Encapsulate(renderer->WorldBounds());
        first = false;
    }
    const float size = std::max(bounds.Size().x, bounds.Size().y), depth = bounds.Extents().z;
    const float fill = model ? ModelFill : PlaneFill;
    const float distance = size / std::tan(0.5f * ObjectCamera->lens.fieldOfView * Deg2Rad);
    // Framed by the screen's shape alone, as the camera's picture does not depend on the pixels: divided by the
    // canvas's scale as well (pixels to a unit of the interface), a plan would take half its share of a screen of half
    // the reference's pixels and reach past the edges of one of more. So is 63A's offset below; see docs/modelhouse.md.
    const float farthest = (distance / fill + depth) / (2 * float(Screen::Width()) / float(Screen::Height()));

    roomTypeRig->SetDistanceMinMax(0.5f * farthest, farthest);
    roomTypeRig->AttachObjects(planeViewObject);
    roomTypeRig->SetPosition(0, 0);
    roomTypeRig->SetRotateX(model ? ModelPitch : PlanePitch);
    roomTypeRig->SetRotateY(model ? ModelYaw : PlaneYaw);
    roomTypeRig->SetTopViewAngle(PlanePitch, PlaneYaw);
    roomTypeRig->UpdateMoveOffset();
    roomTypeRig->SetUseRotate(model);
    if (model) {
        if (const Ref<SceneObject> viewButton = instance->FindChild("ViewButton")) {
            viewButton->SetLayer(ModelHouseLayer::ViewButton);
            viewButton->SetActive(true);
        }
        Show(instance->FindChild("Celling"), false);
    }
    instance->SetLocalPosition({roomType == "63A" ? -0.5f : 0, 0, 0});
}

void ModelhouseObjectVRPlanView::Remove() {
    if (planeViewObject)
        DestroyImmediate(planeViewObject);
    planeViewObject = nullptr;
}

void ModelhouseObjectVRPlanView::ToggleMeasurements() {
    if (planeViewObject)
        if (const Ref<SceneObject> overlay = planeViewObject->FindChild("Measurements"))
            overlay->SetActive(!overlay->ActiveSelf());
}

void ModelhouseObjectVRPlanView::Stop() {
    tasks.StopAll();
}

void ModelhouseObjectVRPlanView::ReleasePictures() {
    for (auto* images : {&roomTypeTextures, &RoomTypeMeasureTextures}) {
        for (const TexturePtr& image : std::views::values(*images))
            if (image)
                image->Destroy();
        images->clear();
    }
}

}  // namespace plinth::modelhouse
