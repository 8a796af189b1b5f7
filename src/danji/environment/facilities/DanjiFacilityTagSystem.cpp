/*
 * Keeps a label on a shared canvas for each facility that AddTag accepts, and decides frame by
 * frame which of them are seen. AddTag stores the place and the measured size. Tick first drops
 * tags whose facility is gone, then projects each place, tests it against the screen areas already
 * taken, and shows or hides the label. Tags are served in the order they were added, so the
 * earlier one wins a contested spot.
 */
#include "danji/environment/facilities/DanjiFacilityTagSystem.h"

#include "danji/core/FloatingLabels.h"
#include "danji/core/Messages.h"
#include "danji/environment/facilities/DanjiFacility.h"
#include "engine/assets/AssetSource.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace plinth::danji {
namespace {

/// None when the place is behind the camera or behind a building.
std::optional<Vec2> ScreenPointOf(Vec3 anchor, const Camera& camera) {
    const Vec3 point = ScreenPointOver(anchor, camera);
    if (point.z <= 0 || Physics::Linecast(camera.Object().Position(), anchor, LayerMask::Of(DanjiLayer::DanjiDong)))
        return {};
    return Vec2(point);
}

/// Adds a rectangle to `taken`, unless it overlaps one there.
bool Claim(std::vector<Rect>& taken, Vec2 center, Vec2 size) {
    const Rect area = Rect::FromSize(center - size / 2.f, size);
    if (std::ranges::any_of(taken, [&](const Rect& other) { return other.Intersects(area); }))
        return false;
    taken.push_back(area);
    return true;
}

}  // namespace

DanjiFacilityTagSystem::DanjiFacilityTagSystem()
    : canvas(Instantiate(BuiltInAssets().Template("danji/facilities/TagCanvas.json"))) {
    Dispatcher::Get<MessageChangeCameraState>().Add(this, [this](DanjiCameraState, DanjiCameraState state) {
        // Latches: once a state other than IntroView has been announced the flag stays true, even
        // if IntroView comes back.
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
    auto& plate = label.Require<RectTransform>("Container/Image");
    // Active just while the plate is laid out and measured around its text. It then stays hidden
    // until a Tick finds room for it.
    label.SetActive(true);
    plate.RebuildLayout();
    label.SetActive(false);
    tags.push_back({facility, label, *anchor, plate.Size()});
}

void DanjiFacilityTagSystem::Tick(const Camera& camera, DanjiCameraState state, std::vector<Rect> taken) {
    DropOrphans();

    // Relies on the order of the enum: states that come after DanjiView hide all tags.
    const bool shown = introFinished && state <= DanjiCameraState::DanjiView;
    for (const Tag& tag : tags) {
        std::optional<Vec2> point = shown ? ScreenPointOf(tag.anchor, camera) : std::nullopt;
        // The scale turns canvas units into screen units: a 200 by 40 plate at scale 0.5 claims
        // 100 by 20 around its point. A tag that fails here adds nothing to `taken`, so it doesn't
        // block later ones.
        if (point && !Claim(taken, *point, tag.size * canvas->WorldScale().x))
            point.reset();
        tag.label->SetActive(point.has_value());
        if (point)
            MoveLabel(*tag.label, *point);
    }
}

void DanjiFacilityTagSystem::DropOrphans() {
    std::erase_if(tags, [](const Tag& tag) {
        // The label hangs under the canvas, not under the facility, so it has to be destroyed
        // before its entry is erased.
        if (!tag.facility)
            Destroy(tag.label);
        return !tag.facility;
    });
}

}  // namespace plinth::danji
