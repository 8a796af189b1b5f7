#include "danji/environment/facilities/DanjiFacilityTagSystem.h"

#include "danji/environment/facilities/DanjiFacility.h"
#include "danji/scene/Messages.h"
#include "engine/assets/AssetSource.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace plinth::danji {
namespace {

/// A tag floats a metre above its place for each so many metres that the camera is away.
constexpr float DistancePerLift = 26;

/// None when the place is behind the camera or behind a building.
std::optional<Vec2> ScreenPointOf(Vec3 anchor, const Camera& camera) {
    const Vec3 eye = camera.Object().Position();
    const Vec3 point = camera.WorldToScreen(anchor + axis::Up * Distance(eye, anchor) / DistancePerLift);
    if (point.z <= 0 || Physics::Linecast(eye, anchor, LayerMask::Of(DanjiLayer::DanjiDong)))
        return {};
    return Vec2(point);
}

}  // namespace

DanjiFacilityTagSystem::DanjiFacilityTagSystem()
    : canvas(Instantiate(BuiltInAssets().Template("danji/facilities/TagCanvas.json"))) {
    Dispatcher::Get<MessageChangeCameraState>().Add(this, [this](DanjiCameraState, DanjiCameraState state) {
        introFinished |= state != DanjiCameraState::IntroView;
    });
}

DanjiFacilityTagSystem::~DanjiFacilityTagSystem() {
    Destroy(canvas);
}

void DanjiFacilityTagSystem::AddTag(DanjiFacility& facility) {
    const std::optional<Vec3> anchor = facility.TagPosition();
    if (!anchor || !facility.Initialized() || facility.Meta().noLabel)
        return;

    SceneObject& label = Instantiate(BuiltInAssets().Template("danji/facilities/Tag.json"), canvas);
    label.Require<Text>("Container/Image/Text").SetLiteral(facility.Name());
    tags.push_back({facility, label, *anchor});
}

void DanjiFacilityTagSystem::Tick(const Camera& camera, DanjiCameraState state) {
    DropOrphans();

    const bool shown = introFinished && state <= DanjiCameraState::DanjiView;
    for (const Tag& tag : tags) {
        const std::optional<Vec2> point = shown ? ScreenPointOf(tag.anchor, camera) : std::nullopt;
        tag.label->SetActive(point.has_value());
        // Moving a tag, even to where it is, has its canvas drawn anew.
        if (point && !Approximately(*point, Vec2(tag.label->Position())))
            tag.label->SetPosition({*point, 0});
    }
}

void DanjiFacilityTagSystem::DropOrphans() {
    std::erase_if(tags, [](const Tag& tag) {
        if (!tag.facility)
            Destroy(tag.label);
        return !tag.facility;
    });
}

}  // namespace plinth::danji
